#include "Fuentes.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

void PrepareFuentes() {
  static bool hecho = false;
  if (hecho) return;
  hecho = true;
  // Wine keeps its Tahoma outside the font path, so it is added for this program.
  for (const char* archivo : {"tahoma.ttf", "tahomabd.ttf"})
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/") +
                                      QLatin1String(archivo));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  if (!QFontDatabase::families().contains(QStringLiteral("Tahoma")))
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"));
}
