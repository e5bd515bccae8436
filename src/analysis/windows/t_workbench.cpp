#include "analysis/windows/t_workbench.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "analysis/windows/index_pane.h"
#include "analysis/windows/map_view.h"
#include "analysis/windows/problems_pane.h"
#include "analysis/world_map.h"

namespace fw::qt {
namespace {

constexpr int kIndexTab = 0;
constexpr int kProblemsTab = 1;
constexpr int kMapTab = 2;
constexpr QSize kFirstSize(640, 560);

}  // namespace

TWorkbench::TWorkbench(const Project& project, QWidget* parent)
    : QWidget(parent, Qt::Window),
      project_(project),
      panes_(new QTabWidget(this)),
      index_(new IndexPane),
      problems_(new ProblemsPane),
      map_(new MapView) {
  setObjectName("TWorkbench");
  setWindowTitle(tr(kCaption));
  setAccessibleName(windowTitle());
  panes_->setObjectName("Panes");
  panes_->setAccessibleName(tr("Panes"));
  panes_->insertTab(kIndexTab, index_, tr("&Index"));
  panes_->insertTab(kProblemsTab, problems_, tr("&Problems"));
  panes_->insertTab(kMapTab, map_, tr("&Map"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panes_);
  index_->on_open = [this](const OpenTarget& t) { Open(t); };
  problems_->on_open = [this](const OpenTarget& t) { Open(t); };
  map_->on_open_connections = [this](Id room) {
    Open(OpenTarget{OpenDialog::kConnections, room, 0});
  };
  resize(kFirstSize);
}

void TWorkbench::Refresh(const std::vector<Finding>& reported) {
  index_->Refresh(project_);
  problems_->Refresh(project_, reported);
  panes_->setTabText(kProblemsTab,
                     problems_->Title().replace(QLatin1String("Problems"), tr("&Problems")));
  map_->SetMap(BuildWorldMap(project_, false));
}

void TWorkbench::Open(const OpenTarget& target) {
  if (on_open) on_open(target);
}

void TWorkbench::PlaceBeside(const QWidget& beside, const QWidget* avoid) {
  const QScreen* screen = beside.screen() ? beside.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  const QRect next = beside.frameGeometry();
  QRect place(QPoint(next.right() + 1, next.top()), size());
  // Clear of the debug window: below it, when it stands where the workbench would.
  if (avoid != nullptr && avoid->isVisible() && place.intersects(avoid->frameGeometry())) {
    place.moveTop(avoid->frameGeometry().bottom() + 1);
  }
  place.setWidth(std::min(place.width(), room.width()));
  place.setHeight(std::min(place.height(), room.height()));
  if (place.right() > room.right()) place.moveRight(room.right());
  if (place.bottom() > room.bottom()) place.moveBottom(room.bottom());
  if (place.left() < room.left()) place.moveLeft(room.left());
  if (place.top() < room.top()) place.moveTop(room.top());
  resize(place.size());
  move(place.topLeft());
}

}  // namespace fw::qt
