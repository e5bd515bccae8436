#include "analysis/windows/t_workbench.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>
#include <utility>

#include "analysis/windows/index_pane.h"
#include "analysis/windows/map_view.h"
#include "analysis/windows/map_view_accessible.h"
#include "analysis/windows/problems_pane.h"
#include "analysis/windows/views_worker.h"

namespace fw::qt {
namespace {

// How long a window manager is given to frame the window beside: 40 looks 25 ms apart.
constexpr int kFrameWaits = 40;
constexpr int kFrameWaitMs = 25;

bool HasFrame(const QWidget& window) { return window.frameGeometry() != window.geometry(); }

constexpr QSize kFirstSize(640, 560);
// Narrower or lower than this, the panes are of little use; it then goes below the main window,
// or covers it.
constexpr int kLeastWidth = 320;
constexpr int kLeastHeight = 300;

// A screen reader walks the map room by room: its interface is there before the map is made.
MapView* NewMap() {
  InstallMapAccessibility();
  return new MapView;
}

}  // namespace

TWorkbench::TWorkbench(const Project& project, QWidget* parent)
    : QWidget(parent, Qt::Window),
      project_(project),
      tabs_(new QTabWidget(this)),
      note_(new QLabel(this)),
      index_(new IndexPane),
      problems_(new ProblemsPane),
      map_(NewMap()),
      worker_(std::make_unique<ViewsWorker>()) {
  setObjectName("TWorkbench");
  worker_->on_views = [this](std::uint64_t serial, const PaneViews& views) {
    TakeViews(serial, views);
  };
  connect(&frame_wait_, &QTimer::timeout, this, &TWorkbench::PlaceAgainWhenFramed);
  setWindowTitle(tr(kCaption));
  setAccessibleName(windowTitle());
  tabs_->setObjectName("Panes");
  tabs_->setAccessibleName(tr("Workbench panes"));
  // Every tab shows whole: none hides behind scroll arrows, the workbench is made wide enough.
  tabs_->setUsesScrollButtons(false);
  tabs_->setElideMode(Qt::ElideNone);
  // The workbench's own panes, in their tabs' order.
  const std::initializer_list<std::pair<WorkbenchPane*, FollowedPane*>> own = {
      {index_, index_}, {problems_, problems_}, {map_, map_}};
  for (const auto& [pane, followed] : own) {
    AddPane(*pane);
    panes_.back().followed = followed;
  }
  auto* publish = new QPushButton(tr("P&ublish..."), this);
  publish->setObjectName("PublishBtn");
  publish->setToolTip(tr("Writes the game as it stands as one web page that any browser plays"));
  publish->setAutoDefault(false);
  connect(publish, &QPushButton::clicked, this, [this] {
    if (on_publish) on_publish();
  });
  auto* save = new QPushButton(tr("&Save"), this);
  save->setObjectName("SaveBtn");
  save->setToolTip(
      tr("Writes the project's files now, so that the other tools see every edit "
         "(Ctrl+S)"));
  save->setAutoDefault(false);
  connect(save, &QPushButton::clicked, this, [this] {
    if (on_save) on_save();
  });
  note_->setObjectName("NoteLabel");
  note_->setWordWrap(true);
  note_->hide();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(note_, 1);
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(publish);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addLayout(buttons);
  resize(kFirstSize);
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { ReadShownPane(); });
}

TWorkbench::~TWorkbench() = default;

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

// The worker copies the project while the panes read it here, and goes on from what they made.
void TWorkbench::Refresh() {
  ++serial_;
  worker_->StartSeed(project_);
  for (Pane& p : panes_) p.stale = true;
  for (std::size_t tab = 0; tab < panes_.size(); ++tab) {
    if (panes_[tab].pane->Reading() == PaneReading::kWhileHidden) Read(tab);
  }
  ReadShownPane();
  PaneViews made;
  for (const Pane& p : panes_) {
    if (p.followed && !p.stale) p.followed->Give(made);
  }
  // What a pane that comes into view next shows, until the worker has made the rest.
  latest_ = made;
  worker_->FinishSeed(std::move(made), Reported(), serial_);
}

// A stale pane has missed earlier changes, so it reads the whole project.
void TWorkbench::Refresh(const ChangeSet& changed) {
  ++serial_;
  if (worker_->Seeded()) {
    worker_->Follow(changed, Reported(), serial_);
  } else {
    worker_->StartSeed(project_);
    worker_->FinishSeed({}, Reported(), serial_);
  }
  for (std::size_t tab = 0; tab < panes_.size(); ++tab) {
    Pane& p = panes_[tab];
    if (p.followed) continue;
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

// A pane the worker makes shows its latest views once in view; it reads the project itself
// only when the worker has not made them yet.
void TWorkbench::ReadShownPane() {
  for (std::size_t tab = 0; tab < panes_.size(); ++tab) {
    const Pane& p = panes_[tab];
    if (!IsShown(tab)) continue;
    if (p.followed && !p.stale) {
      p.followed->Show(latest_);
      ShowTitle(tab);
    } else if (p.stale || p.pane->Reading() == PaneReading::kEachShowing) {
      Read(tab);
    }
  }
}

void TWorkbench::TakeViews(std::uint64_t serial, const PaneViews& views) {
  if (serial != serial_) return;  // a later refresh's views are on their way
  PaneViews old = std::exchange(latest_, views);
  shown_serial_ = serial;
  for (std::size_t tab = 0; tab < panes_.size(); ++tab) {
    Pane& p = panes_[tab];
    if (!p.followed) continue;
    p.stale = false;
    if (ShowsNow(tab)) {
      p.followed->Give(old);  // the pane's own may differ from latest_, read by a refresh
      p.followed->Show(views);
      ShowTitle(tab);
    }
  }
  worker_->Discard(std::move(old));
  Q_EMIT ViewsCurrent();
}

bool TWorkbench::ShowsNow(std::size_t tab) const {
  return IsShown(tab) || panes_[tab].pane->Reading() == PaneReading::kWhileHidden;
}

ProblemInputs TWorkbench::Reported() const {
  return {problems_->reported ? problems_->reported() : std::vector<Finding>{}, problems_->speller};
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
  const QString hint = pane.BadgeHint();
  const int at = static_cast<int>(tab);
  QTabBar& bar = *tabs_->tabBar();
  auto* shown = qobject_cast<QLabel*>(bar.tabButton(at, QTabBar::RightSide));
  if (badge.isEmpty()) {
    if (shown != nullptr) {
      bar.setTabButton(at, QTabBar::RightSide, nullptr);
      shown->deleteLater();
    }
  } else {
    if (shown == nullptr) {
      shown = new QLabel(&bar);
      shown->setObjectName("Badge");
      QFont small = shown->font();
      small.setPointSizeF(small.pointSizeF() * 0.8);
      shown->setFont(small);
      shown->setContentsMargins(4, 0, 4, 0);
      shown->setAutoFillBackground(true);
      shown->setBackgroundRole(QPalette::Midlight);
      bar.setTabButton(at, QTabBar::RightSide, shown);
    }
    shown->setText(badge);
    shown->setToolTip(hint);
  }
  bar.setTabToolTip(at, hint);
  // A screen reader hears the hint with the title, as a sighted author sees the badge.
  bar.setAccessibleTabName(
      at, hint.isEmpty()
              ? QString(pane.Title()).remove(QLatin1Char('&'))
              : QStringLiteral("%1, %2").arg(QString(pane.Title()).remove(QLatin1Char('&')), hint));
  bar.setTabText(at, pane.Title());
  // The tab widget lays its bar out again only when told that the bar's size has changed.
  bar.updateGeometry();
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
  // As narrow as it may be: every tab whole, where the screen has room for them all; on a
  // screen too small for that the tabs scroll, rather than the workbench run off the screen.
  const auto least_with = [this, &frame](bool scrolling) {
    tabs_->setUsesScrollButtons(scrolling);
    // The window's least size follows at once, not at the next pass of the event loop.
    tabs_->updateGeometry();
    if (layout() != nullptr) {
      layout()->invalidate();
      layout()->activate();
    }
    return std::max(kLeastWidth, minimumSizeHint().width()) + frame.width();
  };
  int least = least_with(false);
  if (least > room.width()) least = least_with(true);
  int width = std::min(size().width() + frame.width(), room.width());
  int height = std::min(size().height() + frame.height(), room.height());
  int left = 0;
  int top = 0;
  const int right_room = room.right() - next.right();
  const int below_room = room.bottom() - next.bottom();
  if (right_room >= least) {
    // Right of the main window, narrowed to the room there.
    width = std::min(width, right_room);
    left = next.right() + 1;
    top = std::clamp(next.top(), room.top(), room.bottom() + 1 - height);
  } else if (below_room >= kLeastHeight + frame.height()) {
    // No room beside it: below it, as wide as it wants.
    height = std::min(height, below_room);
    left = std::clamp(next.left(), room.left(), room.right() + 1 - width);
    top = next.bottom() + 1;
  } else {
    // Neither: as far right as it fits, over the main window.
    left = std::clamp(next.right() + 1, room.left(), room.right() + 1 - width);
    top = std::clamp(next.top(), room.top(), room.bottom() + 1 - height);
  }
  // Placed by its inside, which the window manager keeps where it is asked to; a frame's place
  // asked for before the frame exists lands a title bar low under some window managers.
  setGeometry(QRect(QPoint(left, top) + inset, QSize(width, height) - frame));
}

}  // namespace fw::qt
