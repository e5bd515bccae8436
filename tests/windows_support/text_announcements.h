#pragma once

// What a screen reader is told of the changes of a text control. Qt's text controls announce
// each change of their document as one accessibility event, built from the document's
// contentsChange: nothing removed is a QAccessibleTextInsertEvent holding the text added, nothing
// added a QAccessibleTextRemoveEvent, both a QAccessibleTextUpdateEvent. Offscreen Qt has no
// accessibility back end, so QAccessible::isActive() is false and no update handler is ever
// called; these are the same events, built from the same signal, as the control would send.
//
//     TextAnnouncements heard(memo);
//     ... play a turn ...
//     EXPECT_EQ(heard.Inserted(), (QStringList{"NORTH\nYou are on the beach."}));

#include <QAccessible>
#include <QObject>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>
#include <vector>

namespace fw::testing {

class TextAnnouncements {
 public:
  explicit TextAnnouncements(QPlainTextEdit& control) : control_(control) {
    connection_ =
        QObject::connect(control.document(), &QTextDocument::contentsChange,
                         [this](int from, int removed, int added) { Heard(from, removed, added); });
  }
  ~TextAnnouncements() { QObject::disconnect(connection_); }
  TextAnnouncements(const TextAnnouncements&) = delete;
  TextAnnouncements& operator=(const TextAnnouncements&) = delete;

  // The texts of the insertion events, paragraph breaks as line feeds.
  QStringList Inserted() const {
    QStringList texts;
    for (const auto& event : events_) {
      if (event->type() == QAccessible::TextInserted) {
        texts << Plain(static_cast<QAccessibleTextInsertEvent&>(*event).textInserted());
      }
    }
    return texts;
  }
  // How many events replaced text, so that a screen reader hears the whole new text again.
  int Updates() const {
    int count = 0;
    for (const auto& event : events_) count += event->type() == QAccessible::TextUpdated;
    return count;
  }
  void Clear() { events_.clear(); }

 private:
  static QString Plain(QString text) { return text.replace(QChar::ParagraphSeparator, u'\n'); }

  void Heard(int from, int removed, int added) {
    QTextDocument& doc = *control_.document();
    QTextCursor changed(&doc);
    changed.setPosition(from);
    changed.setPosition(std::min(doc.characterCount() - 1, from + added), QTextCursor::KeepAnchor);
    const QString text = changed.selectedText();
    const QString old(removed, u' ');
    if (removed == 0) {
      events_.push_back(std::make_unique<QAccessibleTextInsertEvent>(&control_, from, text));
    } else if (added == 0) {
      events_.push_back(std::make_unique<QAccessibleTextRemoveEvent>(&control_, from, old));
    } else {
      events_.push_back(std::make_unique<QAccessibleTextUpdateEvent>(&control_, from, old, text));
    }
  }

  QPlainTextEdit& control_;
  QMetaObject::Connection connection_;
  std::vector<std::unique_ptr<QAccessibleEvent>> events_;
};

}  // namespace fw::testing
