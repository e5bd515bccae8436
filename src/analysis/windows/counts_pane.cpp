/*
 * Shows a project's counts in two flat trees, one for texts and one for records. The constructor
 * builds both trees empty with their headers; each Refresh counts the project anew, keeps the
 * result in counts_ and fills the rows from it. Column 0 holds the label and the columns after it
 * hold numbers, which the helpers for alignment and width rely on.
 */
#include "analysis/windows/counts_pane.h"

#include <QHeaderView>
#include <QStringList>
#include <QVBoxLayout>

#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"

namespace fw::qt {
namespace {

QString Number(std::size_t n) { return QString::number(static_cast<qulonglong>(n)); }

// Capitalised as a row's label: "Internal messages".
QString Label(std::string_view name) {
  // An empty name has no first character to change, hence the check.
  QString label = FromBytes(name);
  if (!label.isEmpty()) label[0] = label[0].toUpper();
  return label;
}

QTreeWidget* CountsTree(const char* name, const QString& spoken, const QStringList& headers) {
  auto* tree = new QTreeWidget;
  SetNames(tree, name, spoken);
  // This also sets the number of columns, which AddRow and FitNumbers read back from the tree.
  tree->setHeaderLabels(headers);
  tree->setRootIsDecorated(false);
  tree->setUniformRowHeights(true);
  // Otherwise the last number column would take the spare width, which is meant for the labels in
  // column 0.
  tree->header()->setStretchLastSection(false);
  tree->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  return tree;
}

// A row of label and numbers, the numbers aligned right; the first row in bold.
void AddRow(QTreeWidget& tree, const QString& label, const QStringList& numbers) {
  auto* item = new QTreeWidgetItem(&tree, QStringList{label} + numbers);
  for (int column = 1; column < tree.columnCount(); ++column) {
    item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
  }
}

void FitNumbers(QTreeWidget& tree) {
  for (int column = 1; column < tree.columnCount(); ++column) tree.resizeColumnToContents(column);
}

}  // namespace

CountsPane::CountsPane(QWidget* parent)
    : QWidget(parent),
      texts_(CountsTree("TextCountsView", tr("Readable text"),
                        {tr("Readable text"), tr("Words"), tr("Characters")})),
      records_(CountsTree("RecordCountsView", tr("Records"), {tr("Records"), tr("Number")})) {
  setObjectName("CountsPane");
  texts_->setToolTip(tr("What the player can read; the tables' condacts are not counted"));
  texts_->setAccessibleDescription(texts_->toolTip());
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The trees are made without a parent; adding them to the layout makes the pane their parent,
  // which then deletes them. Spare height is shared 1 to 2.
  layout->addWidget(texts_, 1);
  layout->addWidget(records_, 2);
}

void CountsPane::Refresh(const Project& project) {
  counts_ = CountProject(project);
  // Removes the rows but keeps the headers, so the columns set up in the constructor remain.
  texts_->clear();
  AddRow(*texts_, tr("All"), {Number(counts_.total.words), Number(counts_.total.characters)});
  for (std::size_t c = 0; c < kTextCollectionCount; ++c) {
    const TextTally& tally = counts_.by_collection[c];
    AddRow(*texts_, Label(CollectionName(static_cast<TextCollection>(c))),
           {Number(tally.words), Number(tally.characters)});
  }
  records_->clear();
  for (std::size_t k = 0; k < kRecordCountKinds; ++k) {
    AddRow(*records_, Label(RecordCountName(static_cast<RecordCountKind>(k))),
           {Number(counts_.records[k])});
  }
  // Widths are fitted last, when the rows whose numbers they depend on are in place.
  FitNumbers(*texts_);
  FitNumbers(*records_);
}

}  // namespace fw::qt
