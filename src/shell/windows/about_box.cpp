/*
 * Builds the About box once, as a sunken panel with picture, name and version above an OK button,
 * and runs it modally on request. The constructor makes everything that stays the same; Fill then
 * takes the caption from the form and centres the box, and Run does both before it waits for an
 * answer. Widgets are found again by the object names given here.
 */
#include "shell/windows/about_box.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"
#include "shell/windows/program_icon.h"
#include "shell/windows/window_place.h"

namespace fw::qt {

TAboutBoxWindow::TAboutBoxWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  SetNames(this, QStringLiteral("TAboutBox"));
  setWindowIcon(ProgramIcon());

  auto* panel = new QFrame(this);
  SetNames(panel, QStringLiteral("Panel1"));
  panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  auto* picture = new QLabel(panel);
  SetNames(picture, QStringLiteral("ProgramIcon"), tr("Fablewright picture"));
  picture->setPixmap(
      ProgramIcon().pixmap(QSize(96, 96), devicePixelRatioF()));  // sharp at any scale
  picture->setAlignment(Qt::AlignCenter);
  auto* name = new QLabel(FromBytes(fw::TAboutBox::kProductName), panel);
  SetNames(name, QStringLiteral("ProductName"));
  QFont big = name->font();
  // Scales from the label's own font, so a 10 point font gives a 16 point name.
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  name->setFont(big);
  auto* version = new QLabel(FromBytes(fw::TAboutBox::kVersion), panel);
  SetNames(version, QStringLiteral("Version"));
  auto* inner = new QVBoxLayout(panel);
  inner->setContentsMargins(24, 16, 24, 16);
  inner->addWidget(picture);
  inner->addWidget(name, 0, Qt::AlignCenter);
  inner->addWidget(version, 0, Qt::AlignCenter);

  auto* ok = new QPushButton(tr("&OK"), this);
  SetNames(ok, QStringLiteral("OKButton"));
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(panel);
  layout->addWidget(ok, 0, Qt::AlignCenter);
  // The layout alone decides the size: the box cannot be resized and follows its contents.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TAboutBoxWindow::Fill(const fw::TAboutBox& form) {
  setWindowTitle(FromForm(form.caption));
  CenterOnScreen(*this);
}

Answer TAboutBoxWindow::Run(fw::TAboutBox& form) {
  Fill(form);
  // The lookup depends on the object name set in the constructor; a changed name there would give
  // null here.
  findChild<QPushButton*>(QStringLiteral("OKButton"))->setFocus();
  // A box dismissed other than by OK, as with Escape, gives the form's own cancel answer.
  return exec() == QDialog::Accepted ? Answer::kOk : form.cancel_answer;
}

}  // namespace fw::qt
