#include "analysis/windows/t_workbench.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

#include "analysis/windows/index_pane.h"
#include "analysis/windows/map_view.h"
#include "analysis/windows/problems_pane.h"

namespace fw::qt {
namespace {

// How long a window manager is given to frame the window beside: 40 looks 25 ms apart.
constexpr int kFrameWaits = 40;
constexpr int kFrameWaitMs = 25;

bool HasFrame(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

constexpr QSize kFirstSize(640, 560);
// Narrower than this, the panes are of little use; it then covers the main window instead.
constexpr int kLeastWidth = 320;

}  // namespace

TWorkbench::TWorkbench(const Project& project, QWidget* parent)
    : QWidget(parent, Qt::Window),
      project_(project),
      tabs_(new QTabWidget(this)),
      note_(new QLabel(this)),
      index_(new IndexPane),
      problems_(new ProblemsPane),
      map_(new MapView) {
  setObjectName("TWorkbench");
  connect(&frame_wait_, &QTimer::timeout, this, &TWorkbench::PlaceAgainWhenFramed);
  setWindowTitle(tr(kCaption));
  setAccessibleName(windowTitle());
  tabs_->setObjectName("Panes");
  tabs_->setAccessibleName(tr("Workbench panes"));
  // The workbench's own panes, in their tabs' order.
  for (WorkbenchPane* pane : std::initializer_list<WorkbenchPane*>{index_, problems_, map_}) {
    AddPane(*pane);
  }
  auto* publish = new QPushButton(tr("P&ublish..."), this);
  publish->setObjectName("PublishBtn");
  publish->setToolTip(tr("Writes the game as it stands as one web page that any browser plays"));
  publish->setAutoDefault(false);
  connect(publish, &QPushButton::clicked, this, [this] {
    if (on_publish) on_publish();
  });
  note_->setObjectName("NoteLabel");
  note_->setWordWrap(true);
  note_->hide();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(note_, 1);
  buttons->addStretch();
  buttons->addWidget(publish);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);
  resize(kFirstSize);
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { ReadShownPane(); });
}

void TWorkbench::FocusShownPane() {
  QWidget* pane = tabs_->currentWidget();
  if (pane != nullptr) pane->setFocus(Qt::OtherFocusReason);
}

void TWorkbench::ShowNote(const QString& text) {
  note_->setText(text);
  note_->setVisible(!text.isEmpty());
}

// Until a pane is first read its tab shows the title alone: a badge tells of what was read.
void TWorkbench::AddPane(WorkbenchPane& pane) {
  pane.on_open = [this](const OpenTarget& t) { Open(t); };
  panes_.push_back(Pane{&pane});
  tabs_->addTab(&pane.Widget(), pane.Title());
}

void TWorkbench::Refresh() {
  for (Pane& p : panes_) p.stale = true;
  for (std::size_t tab = 0; tab < panes_.size(); ++tab) {
    if (panes_[tab].pane->Reading() == PaneReading::kWhileHidden) Read(tab);
  }
  ReadShownPane();
}

// A stale pane has missed earlier changes, so it reads the whole project.
void TWorkbench::Refresh(const ChangeSet& changed) {
  for (std::size_t tab = 0; tab < panes_.size(); ++tab) {
    Pane& p = panes_[tab];
    if (!IsShown(tab) && p.pane->Reading() != PaneReading::kWhileHidden) {
      p.stale = true;
    } else if (p.stale) {
      Read(tab);
    } else {
      p.pane->Refresh(project_, changed);
      ShowTitle(tab);
    }
  }
}

void TWorkbench::ReadShownPane() {
  for (std::size_t tab = 0; tab < panes_.size(); ++tab) {
    const Pane& p = panes_[tab];
    if (IsShown(tab) && (p.stale || p.pane->Reading() == PaneReading::kEachShowing)) Read(tab);
  }
}

bool TWorkbench::IsShown(std::size_t tab) const {
  return static_cast<int>(tab) == tabs_->currentIndex();
}

void TWorkbench::Read(std::size_t tab) {
  panes_[tab].pane->Refresh(project_);
  panes_[tab].stale = false;
  ShowTitle(tab);
}

void TWorkbench::ShowTitle(std::size_t tab) {
  const WorkbenchPane& pane = *panes_[tab].pane;
  const QString badge = pane.Badge();
  tabs_->setTabText(
      static_cast<int>(tab),
      badge.isEmpty() ? pane.Title() : QStringLiteral("%1 (%2)").arg(pane.Title(), badge));
}

void TWorkbench::Open(const OpenTarget& target) {
  if (on_open) on_open(target);
}

void TWorkbench::PlaceBeside(const QWidget& beside, const QWidget* avoid) {
  PlaceAt(beside, avoid);
  beside_ = &beside;
  avoid_ = avoid;
  frame_waits_ = 0;
  if (HasFrame(beside)) {
    frame_wait_.stop();
  } else {
    frame_wait_.start(kFrameWaitMs);
  }
}

void TWorkbench::PlaceAgainWhenFramed() {
  if (beside_ == nullptr || ++frame_waits_ > kFrameWaits) {
    frame_wait_.stop();
  } else if (HasFrame(*beside_)) {
    frame_wait_.stop();
    if (isVisible()) PlaceAt(*beside_, avoid_);
  }
}

void TWorkbench::PlaceAt(const QWidget& beside, const QWidget* avoid) {
  const QScreen* screen = beside.screen() ? beside.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  QRect room = screen->availableGeometry();
  // The debug window keeps its column at the screen's edge.
  if (avoid != nullptr && avoid->isVisible()) {
    const QRect debug = avoid->frameGeometry();
    if (debug.center().x() < room.center().x()) {
      room.setLeft(std::max(room.left(), debug.right() + 1));
    } else {
      room.setRight(std::min(room.right(), debug.left() - 1));
    }
  }
  const QRect next = beside.frameGeometry();
  // Its own frame may not exist before it is first shown; the main window's is the same.
  const QSize frame = beside.frameGeometry().size() - beside.geometry().size();
  const QPoint inset = beside.geometry().topLeft() - next.topLeft();
  // Narrowed to the room right of the main window where that room is wide enough.
  const int right_room = room.right() - next.right();
  int width = std::min(size().width() + frame.width(), room.width());
  if (right_room >= kLeastWidth + frame.width()) width = std::min(width, right_room);
  const int height = std::min(size().height() + frame.height(), room.height());
  // Right of the main window where there is room; else as far right as it fits.
  const int left = std::clamp(next.right() + 1, room.left(), room.right() + 1 - width);
  const int top = std::clamp(next.top(), room.top(), room.bottom() + 1 - height);
  // Placed by its inside, which the window manager keeps where it is asked to; a frame's place
  // asked for before the frame exists lands a title bar low under some window managers.
  setGeometry(QRect(QPoint(left, top) + inset, QSize(width, height) - frame));
}

}  // namespace fw::qt
