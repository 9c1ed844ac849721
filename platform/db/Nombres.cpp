#include "Nombres.h"

#include <QList>
#include <QString>
#include <vector>

namespace {

bool EsAscii(std::string_view s) {
  for (unsigned char c : s)
    if (c >= 0x80) return false;
  return true;
}

unsigned char Minuscula(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c; }

constexpr char32_t kTilde = 0x0303;

// A name as its letters (first level: the folded base letter, weights doubled so
// that ñ fits between n and o) and their accents (second level, for ties only).
struct Clave {
  std::vector<char32_t> letras, acentos;
};

Clave ClaveDe(std::string_view nombre) {
  const QString descompuesto =
      QString::fromUtf8(nombre.data(), static_cast<qsizetype>(nombre.size()))
          .normalized(QString::NormalizationForm_D);
  Clave c;
  for (char32_t u : descompuesto.toUcs4()) {
    const bool marca = QChar::category(u) == QChar::Mark_NonSpacing && !c.letras.empty();
    if (!marca) {
      c.letras.push_back(2 * QChar::toCaseFolded(u));
      c.acentos.push_back(0);
    } else if (u == kTilde && c.letras.back() == 2 * char32_t('n') && c.acentos.back() == 0) {
      c.letras.back() = 2 * char32_t('n') + 1;  // ñ: a letter of its own
    } else if (c.acentos.back() == 0) {
      c.acentos.back() = u;
    }
  }
  return c;
}

template <class T>
int Orden(const std::vector<T>& a, const std::vector<T>& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

}  // namespace

int CompararNombres(std::string_view a, std::string_view b) {
  // Most names are plain ASCII: fold them here without building keys, in the same
  // order the keys give (no accents, no ñ).
  if (EsAscii(a) && EsAscii(b)) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
      const int d = Minuscula(a[i]) - Minuscula(b[i]);
      if (d != 0) return d;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
  }
  const Clave ca = ClaveDe(a), cb = ClaveDe(b);
  const int letras = Orden(ca.letras, cb.letras);
  return letras != 0 ? letras : Orden(ca.acentos, cb.acentos);
}
