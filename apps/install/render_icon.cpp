// fw_render_icon SVG DIR SIZE...: draws the picture SVG as DIR/SIZExSIZE.png at each size, for
// the icon theme's fixed-size folders.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QImageReader>
#include <cstdio>

// Decodes the SVG afresh for every requested size, with the reader scaling it during the read, and
// stops at the first size that fails, leaving the files already written; it exits with 2 on bad
// usage and 1 on failure.
int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  if (args.size() < 4) {
    std::fprintf(stderr, "usage: fw_render_icon SVG DIR SIZE...\n");
    return 2;
  }
  const QDir out(args.at(2));
  if (!QDir().mkpath(out.path())) return 1;
  for (qsizetype i = 3; i < args.size(); ++i) {
    const int size = args.at(i).toInt();
    QImageReader reader(args.at(1));
    reader.setScaledSize(QSize(size, size));
    const QImage image = reader.read();
    const QString name = out.filePath(QStringLiteral("%1x%1.png").arg(size));
    // toInt() gives 0 for text that is not a number, so the size test catches that too.
    if (size <= 0 || image.isNull() || !image.save(name)) {
      std::fprintf(stderr, "fw_render_icon: cannot draw %s: %s\n", name.toLocal8Bit().constData(),
                   reader.errorString().toLocal8Bit().constData());
      return 1;
    }
  }
  return 0;
}
