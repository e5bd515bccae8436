#pragma once

#include <QPlainTextEdit>
#include <QTextBlock>

namespace fw {

// The multi-line text control of the debug and play windows, which knows how many whole lines
// it shows at its size and font. Lines never wrap inside it: whoever fills it makes each line
// fit, so one line of text is one row on screen.
class TSMemo : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit TSMemo(QWidget* parent = nullptr);

  // Measures the number of whole lines the control shows and keeps it; 0 when not one line
  // fits.
  int MeasureVisibleLines();
  // 0 while the control is hidden; otherwise the kept number, measured first when it is 0.
  int VisibleLines();

  // Replaces every line at once (one repaint, not one per line).
  void SetLines(const QStringList& lines);
  // Removes lines from the top, then from the bottom, then appends lines, each as one edit: a
  // screen reader hears the appended text alone as new, not the whole text again.
  void UpdateLines(int drop_top, int drop_bottom, const QStringList& appended);
  // How many lines it holds; a control with no lines and one with a single empty line look the
  // same.
  int LineCount() const { return line_count_; }

  // The width in pixels that a line may take without being cut or scrolled.
  int TextWidth() const;

  // Where a line stands in the viewport as it is drawn now, for checking what a person sees.
  QRectF LineGeometry(const QTextBlock& line) const {
    return blockBoundingGeometry(line).translated(contentOffset());
  }

 Q_SIGNALS:
  // After the control has scrolled itself.
  void OnVScroll();
  void OnHScroll();

 private:
  int capacity_ = 0;
  int line_count_ = 0;
};

}  // namespace fw
