#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <string>
#include <vector>

namespace fw::qt {

// A read-only list of fixed-pitch lines (form texts, UTF-8), as long as a collection can be.
// Only the rows on screen are converted and drawn, so 65500 lines open as fast as ten.
class LineList : public QListView {
  Q_OBJECT

 public:
  explicit LineList(QWidget* parent = nullptr);

  // Shows these lines in this order, from the first.
  void SetLines(std::vector<std::string> lines);
  int LineCount() const;
  // Selects this line and scrolls it into the middle of the view.
  void SetCurrentLine(int line);

 private:
  class Model;
  Model* model_;
};

}  // namespace fw::qt
