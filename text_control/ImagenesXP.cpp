#include "ImagenesXP.h"

#include <cmath>
#include <optional>
#include <vector>

namespace qormtext {

namespace {

// The warm off-white at the left edge of the faces and thumbs; the Blue track starts with it.
constexpr QRgb kBorde = 0xFFF3F1E7;  // RGB(243, 241, 231)

QRgb Mezcla(QRgb a, QRgb b, double t) {
  auto canal = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
  return qRgb(canal(qRed(a), qRed(b)), canal(qGreen(a), qGreen(b)), canal(qBlue(a), qBlue(b)));
}

// A button face or a thumb of one scheme and state: rings drawn inward from the frame
// (column 1 and the outer rows), a face shading from `claro` at the top left to `oscuro`
// at the bottom right, and a line along the bottom edge, `filaLinea` rows above the last.
struct Cara {
  std::vector<QRgb> anillos;
  QRgb claro, oscuro;
  std::optional<QRgb> linea;
  int filaLinea = 1;
};

const Cara kBlue[] = {
    {{0xFFFFFFFF}, qRgb(200, 214, 252), qRgb(176, 194, 246), qRgb(150, 174, 234)},
    {{0xFFFFFFFF}, qRgb(220, 232, 255), qRgb(198, 214, 255), qRgb(168, 192, 246)},
    {{0xFFFFFFFF}, qRgb(166, 188, 244), qRgb(142, 166, 232), qRgb(116, 142, 214)},
};
const Cara kSilver[] = {
    {{qRgb(252, 252, 252), qRgb(160, 160, 172)}, qRgb(255, 255, 255), qRgb(212, 212, 226), {}},
    {{qRgb(252, 252, 252), qRgb(112, 112, 128)}, qRgb(255, 255, 255), qRgb(218, 218, 232), {}},
    {{qRgb(252, 252, 252), qRgb(160, 160, 172)}, qRgb(255, 255, 255), qRgb(238, 238, 246), {}},
};
const Cara kOlive[] = {
    {{qRgb(164, 180, 128), qRgb(238, 242, 226)}, qRgb(214, 224, 186), qRgb(192, 206, 154), qRgb(138, 160, 96), 2},
    {{qRgb(178, 194, 142), qRgb(246, 248, 236)}, qRgb(228, 236, 204), qRgb(206, 220, 172), qRgb(152, 174, 108), 2},
    {{qRgb(146, 164, 110), qRgb(226, 232, 210)}, qRgb(192, 206, 160), qRgb(170, 186, 132), qRgb(120, 142, 80), 2},
};
const Cara kDeshabilitada = {{qRgb(250, 249, 244)}, qRgb(238, 237, 229), qRgb(226, 224, 213), {}};

const Cara* CarasDe(int esquema) { return esquema == 0 ? kBlue : esquema == 1 ? kSilver : kOlive; }

void Rectangulo(QImage& img, int x1, int y1, int x2, int y2, QRgb color) {
  for (int x = x1; x <= x2; ++x) img.setPixel(x, y1, color), img.setPixel(x, y2, color);
  for (int y = y1; y <= y2; ++y) img.setPixel(x1, y, color), img.setPixel(x2, y, color);
}

// A face (17 x 17, shading both ways) or a thumb (17 x 33, shading across only, so that
// every row of its body is the same).
QImage PinteCara(const Cara& cara, int alto, bool soloHorizontal) {
  constexpr int ancho = 17;
  QImage img(ancho, alto, QImage::Format_RGB32);
  img.fill(kBorde);
  for (int y = 0; y < alto; ++y)
    for (int x = 1; x < ancho; ++x) {
      const double t = soloHorizontal ? (x - 1) / 15.0 : (x - 1 + y) / double(ancho - 2 + alto - 1);
      img.setPixel(x, y, Mezcla(cara.claro, cara.oscuro, t));
    }
  for (int i = 0; i < int(cara.anillos.size()); ++i)
    Rectangulo(img, 1 + i, i, ancho - 1 - i, alto - 1 - i, cara.anillos[size_t(i)]);
  if (cara.linea) {
    const int fila = alto - 1 - cara.filaLinea, margen = 1 + int(cara.anillos.size());
    for (int x = margen; x < ancho - margen + 1; ++x) img.setPixel(x, fila, *cara.linea);
  }
  // Rounded corners: the edge colour shows through.
  for (QPoint p : {QPoint(1, 0), QPoint(ancho - 1, 0), QPoint(1, alto - 1), QPoint(ancho - 1, alto - 1)})
    img.setPixel(p, kBorde);
  return img;
}

// A track: one row, from `izquierda` to `derecha`, repeated down the picture.
QImage PinteFondo(QRgb izquierda, QRgb derecha) {
  QImage img(17, 30, QImage::Format_RGB32);
  for (int x = 0; x < 17; ++x) {
    const QRgb c = Mezcla(izquierda, derecha, x / 16.0);
    for (int y = 0; y < 30; ++y) img.setPixel(x, y, c);
  }
  return img;
}

// A grip: four raised lines, each a light row over a dark one set one pixel to the right,
// on the thumb's body colour.
QImage PinteCentro(QRgb luz, QRgb sombra, QRgb suelo) {
  QImage img(7, 8, QImage::Format_RGB32);
  img.fill(suelo);
  for (int y = 0; y < 8; y += 2)
    for (int x = 0; x < 6; ++x) img.setPixel(x, y, luz), img.setPixel(x + 1, y + 1, sombra);
  return img;
}

// A chevron nine pixels wide and three thick on magenta, its point up or down.
QImage PinteFlecha(bool arriba, QRgb color) {
  QImage img(9, 6, QImage::Format_RGB32);
  img.fill(MagentaXP);
  for (int x = 0; x < 9; ++x) {
    const int d = std::abs(x - 4);
    for (int y = d; y < std::min(d + 3, 6); ++y) img.setPixel(x, arriba ? y : 5 - y, color);
  }
  return img;
}

QRgb CuerpoBarra(const Cara& cara) { return Mezcla(cara.claro, cara.oscuro, 7 / 15.0); }

}  // namespace

std::map<QString, QImage> PinteImagenesXP() {
  static const char* const esquemas[] = {"BLUE", "SILVER", "OLIVE"};
  static const char* const estados[] = {"NORMAL", "LIGHT", "PUSH"};
  std::map<QString, QImage> imagenes;
  auto nombre = [](const char* familia, const char* estado, const char* esquema) {
    return QStringLiteral("%1_%2_%3").arg(QLatin1String(familia), QLatin1String(estado), QLatin1String(esquema));
  };
  for (int e = 0; e < 3; ++e)
    for (int s = 0; s < 3; ++s) {
      const Cara& cara = CarasDe(e)[s];
      const QImage boton = PinteCara(cara, 17, false);
      imagenes[nombre("UP", estados[s], esquemas[e])] = boton;
      imagenes[nombre("DOWN", estados[s], esquemas[e])] = boton;
      imagenes[nombre("BARRA", estados[s], esquemas[e])] = PinteCara(cara, 33, true);
    }
  imagenes[QStringLiteral("UP_DISABLED_BLUE")] = PinteCara(kDeshabilitada, 17, false);
  imagenes[QStringLiteral("DOWN_DISABLED_BLUE")] = imagenes[QStringLiteral("UP_DISABLED_BLUE")];

  // Blue and Olive share their tracks; the pressed ones are a darker beige.
  const QImage azul = PinteFondo(kBorde, qRgb(254, 254, 251)), azulPush = PinteFondo(qRgb(226, 222, 206), qRgb(240, 238, 228));
  for (const char* e : {"BLUE", "OLIVE"}) {
    imagenes[nombre("FONDO", "NORMAL", e)] = azul;
    imagenes[nombre("FONDO", "PUSH", e)] = azulPush;
  }
  imagenes[QStringLiteral("FONDO_NORMAL_SILVER")] = PinteFondo(qRgb(236, 236, 244), qRgb(252, 252, 254));
  imagenes[QStringLiteral("FONDO_PUSH_SILVER")] = PinteFondo(qRgb(216, 216, 230), qRgb(236, 236, 246));

  // One Blue grip for the three states, on the normal thumb's colour.
  for (const char* s : estados) {
    imagenes[nombre("CENTRO", s, "BLUE")] = PinteCentro(qRgb(240, 246, 255), qRgb(128, 156, 222), CuerpoBarra(kBlue[0]));
  }
  for (int s = 0; s < 3; ++s) {
    imagenes[nombre("CENTRO", estados[s], "SILVER")] = PinteCentro(qRgb(255, 255, 255), qRgb(146, 146, 162), CuerpoBarra(kSilver[s]));
    imagenes[nombre("CENTRO", estados[s], "OLIVE")] = PinteCentro(qRgb(244, 248, 232), qRgb(122, 144, 84), CuerpoBarra(kOlive[s]));
  }

  const QRgb pizarra = qRgb(77, 97, 133), gris = qRgb(201, 201, 194), blanco = qRgb(255, 255, 255);
  for (bool arriba : {true, false}) {
    const QString base = QLatin1String(arriba ? "ARROWUP" : "ARROWDOWN");
    imagenes[base] = PinteFlecha(arriba, pizarra);
    imagenes[base + QLatin1String("OLIVE")] = PinteFlecha(arriba, blanco);
    imagenes[base + QLatin1String("DISABLED")] = PinteFlecha(arriba, gris);
  }
  return imagenes;
}

const QImage* ImagenXP(const QString& nombre) {
  static const std::map<QString, QImage> imagenes = PinteImagenesXP();
  const auto it = imagenes.find(nombre.toUpper());
  return it == imagenes.end() ? nullptr : &it->second;
}

}  // namespace qormtext
