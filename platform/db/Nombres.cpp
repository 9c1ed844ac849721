#include "Nombres.h"

#include <QString>

namespace {

bool EsAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

unsigned char Minuscula(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

}  // namespace

int CompararNombres(std::string_view a, std::string_view b) {
  // Most names are plain ASCII: fold them here without building QStrings, in the
  // same order QString's case folding gives.
  if (EsAscii(a) && EsAscii(b)) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
      const int d = Minuscula(a[i]) - Minuscula(b[i]);
      if (d != 0) return d;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
  }
  return QString::compare(QString::fromUtf8(a.data(), static_cast<qsizetype>(a.size())),
                          QString::fromUtf8(b.data(), static_cast<qsizetype>(b.size())),
                          Qt::CaseInsensitive);
}
