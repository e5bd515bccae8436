/*
 * Runs a plain text edit as a window of unwrapped rows with hidden scroll bars, keeping count of
 * its lines and of how many fit. The number that fit is measured once and kept, so
 * MeasureVisibleLines must be called again after a change of size or font. Lines must be changed
 * through SetLines or UpdateLines, which keep line_count_ in step with the document.
 */
#include "core/windows/ts_memo.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace fw {

TSMemo::TSMemo(QWidget* parent) : QPlainTextEdit(parent) {
  setLineWrapMode(QPlainTextEdit::NoWrap);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setUndoRedoEnabled(false);
  // Hidden scroll bars still change value when the text scrolls, so they can drive these signals.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &TSMemo::OnVScroll);
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &TSMemo::OnHScroll);
}

int TSMemo::MeasureVisibleLines() {
  capacity_ = 0;
  // An upper bound, since height() includes the frame: 205 pixels and a 16 pixel font give 12.
  const int limit = height() / QFontMetrics(font()).height();
  if (limit == 0) return 0;
  // A scratch control of the same place, size, frame and font, behind this one and never
  // painted, holding more empty lines than can fit: the lines it lays out whole are the lines
  // this control shows.
  TSMemo scratch(parentWidget());
  scratch.setAttribute(Qt::WA_DontShowOnScreen);
  scratch.setFrameStyle(frameStyle());
  scratch.setLineWrapMode(lineWrapMode());
  scratch.setVerticalScrollBarPolicy(verticalScrollBarPolicy());
  scratch.setHorizontalScrollBarPolicy(horizontalScrollBarPolicy());
  scratch.setFont(font());
  scratch.document()->setDocumentMargin(document()->documentMargin());
  scratch.setGeometry(geometry());
  // One more break than the limit makes limit + 2 empty lines, 14 for a limit of 12.
  scratch.setPlainText(QString(limit + 1, QLatin1Char('\n')));
  scratch.stackUnder(this);
  scratch.show();
  const int bottom = scratch.viewport()->height();
  int whole = 0;
  for (QTextBlock line = scratch.document()->firstBlock(); line.isValid(); line = line.next()) {
    if (scratch.LineGeometry(line).bottom() > bottom) break;
    ++whole;
  }
  // A count above the limit is stored as 0, so the next VisibleLines measures again.
  capacity_ = whole > limit ? 0 : whole;
  return capacity_;
}

int TSMemo::VisibleLines() {
  if (!isVisible()) return 0;
  if (capacity_ == 0) MeasureVisibleLines();
  return capacity_;
}

void TSMemo::SetLines(const QStringList& lines) {
  setPlainText(lines.join(QLatin1Char('\n')));
  // Counted from the list, because an empty document still has one block.
  line_count_ = static_cast<int>(lines.size());
}

void TSMemo::UpdateLines(int drop_top, int drop_bottom, const QStringList& appended) {
  drop_top = std::clamp(drop_top, 0, line_count_);
  drop_bottom = std::clamp(drop_bottom, 0, line_count_ - drop_top);
  QTextDocument& doc = *document();
  if (drop_top + drop_bottom == line_count_ && line_count_ > 0) {
    QTextCursor all(&doc);
    all.select(QTextCursor::Document);
    all.removeSelectedText();
  } else {
    if (drop_top > 0) {
      // The lines and the break after the last of them.
      QTextCursor top(&doc);
      top.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor, drop_top);
      top.removeSelectedText();
    }
    // The top lines are already gone here: of 10 lines, dropping 3 and then 2 leaves block 10 - 3
    // - 2 - 1 = 4 as the last one kept.
    if (drop_bottom > 0) {
      // The break before the first of them and the lines.
      QTextCursor bottom(doc.findBlockByNumber(line_count_ - drop_top - drop_bottom - 1));
      bottom.movePosition(QTextCursor::EndOfBlock);
      bottom.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
      bottom.removeSelectedText();
    }
  }
  line_count_ -= drop_top + drop_bottom;
  if (appended.isEmpty()) return;
  QTextCursor end(&doc);
  end.movePosition(QTextCursor::End);
  const QString text = appended.join(QLatin1Char('\n'));
  // An emptied document keeps one blank block, which the first appended line fills without a
  // break.
  end.insertText(line_count_ > 0 ? QLatin1Char('\n') + text : text);
  line_count_ += static_cast<int>(appended.size());
}

int TSMemo::TextWidth() const {
  const qreal margin = document()->documentMargin();
  return static_cast<int>(viewport()->width() - 2 * margin);
}

}  // namespace fw
