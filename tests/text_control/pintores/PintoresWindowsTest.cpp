// The Windows look's scroll-bar parts: the scheme pictures the control paints for itself,
// the parts copied from them (read pixel by pixel against the pictures), and the parts
// the widget style draws.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QStyle>
#include <memory>
#include <vector>

#include "AplicacionQorMText.h"
#include "ImagenesXP.h"
#include "PartesPrueba.h"
#include "PintoresQorMText.h"

using namespace qormtext;
using namespace qormtext::prueba;

namespace {

const QImage& Xp(const char* nombre) {
  const QImage* img = ImagenXP(QString::fromLatin1(nombre));
  EXPECT_NE(img, nullptr) << nombre;
  static const QImage vacia;
  return img ? *img : vacia;
}

EntornoPintor Manual(int16_t xpTheme) {
  EntornoPintor e = Entorno();
  e.WinGetTheme = 1;
  e.XPTheme = xpTheme;
  return e;
}

bool Iguales(const QImage& a, int ax, int ay, const QImage& b, int bx, int by, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (a.pixel(ax + x, ay + y) != b.pixel(bx + x, by + y)) return false;
  return true;
}

bool FilasIguales(const QImage& img, int y1, int y2) {
  return Iguales(img, 0, y1, img, 0, y2, img.width(), 1);
}

int Brillo(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }

bool TieneMagenta(const QImage& img) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) == MagentaXP) return true;
  return false;
}

bool TodaDe(const QImage& img, uint32_t rgb) {
  return int(PixelesDe(img, rgb).size()) == img.width() * img.height();
}

std::vector<QString> Nombres(const char* familia, std::initializer_list<const char*> estados) {
  std::vector<QString> n;
  for (const char* esquema : {"BLUE", "SILVER", "OLIVE"})
    for (const char* estado : estados) n.push_back(QStringLiteral("%1_%2_%3").arg(familia, estado, esquema));
  return n;
}

}  // namespace

TEST(QorMTextImagenesXP, LasCincuentaConSusTamanos) {
  struct Familia { std::vector<QString> nombres; QSize tamano; };
  std::vector<Familia> familias = {
      {Nombres("UP", {"NORMAL", "LIGHT", "PUSH"}), {17, 17}},
      {Nombres("DOWN", {"NORMAL", "LIGHT", "PUSH"}), {17, 17}},
      {{"UP_DISABLED_BLUE", "DOWN_DISABLED_BLUE"}, {17, 17}},
      {Nombres("FONDO", {"NORMAL", "PUSH"}), {17, 30}},
      {Nombres("BARRA", {"NORMAL", "LIGHT", "PUSH"}), {17, 33}},
      {Nombres("CENTRO", {"NORMAL", "LIGHT", "PUSH"}), {7, 8}},
      {{"ARROWUP", "ARROWUPOLIVE", "ARROWUPDISABLED", "ARROWDOWN", "ARROWDOWNOLIVE", "ARROWDOWNDISABLED"}, {9, 6}},
  };
  size_t cuantas = 0;
  for (const Familia& f : familias)
    for (const QString& n : f.nombres) {
      const QImage* img = ImagenXP(n.toLower());  // names are found in any case
      ASSERT_NE(img, nullptr) << n.toStdString();
      EXPECT_EQ(img->size(), f.tamano) << n.toStdString();
      ++cuantas;
    }
  EXPECT_EQ(cuantas, 50u);
  EXPECT_EQ(PinteImagenesXP().size(), 50u);
  EXPECT_EQ(ImagenXP(QStringLiteral("UP_DISABLED_SILVER")), nullptr);
}

TEST(QorMTextImagenesXP, LoQueMuestraCadaFamilia) {
  // Faces and thumbs start, but for a few pixels, with the Blue track's edge colour.
  const QRgb borde = Xp("FONDO_NORMAL_BLUE").pixel(0, 0);
  for (const auto& familia : {Nombres("UP", {"NORMAL", "LIGHT", "PUSH"}), Nombres("BARRA", {"NORMAL", "LIGHT", "PUSH"})})
    for (const QString& n : familia) {
      const QImage& img = *ImagenXP(n);
      int otros = 0;
      for (int y = 0; y < img.height(); ++y) otros += img.pixel(0, y) != borde;
      EXPECT_LE(otros, 4) << n.toStdString();
    }
  // Tracks: the same row all the way down; Blue and Olive alike; pressed darker.
  for (const QString& n : Nombres("FONDO", {"NORMAL", "PUSH"}))
    for (int y = 1; y < 30; ++y) ASSERT_TRUE(FilasIguales(*ImagenXP(n), 0, y)) << n.toStdString() << " row " << y;
  EXPECT_EQ(Xp("FONDO_NORMAL_BLUE"), Xp("FONDO_NORMAL_OLIVE"));
  EXPECT_EQ(Xp("FONDO_PUSH_BLUE"), Xp("FONDO_PUSH_OLIVE"));
  EXPECT_NE(Xp("FONDO_NORMAL_SILVER"), Xp("FONDO_NORMAL_BLUE"));
  for (const char* e : {"BLUE", "SILVER"})
    EXPECT_LT(Brillo(ImagenXP(QStringLiteral("FONDO_PUSH_%1").arg(e))->pixel(8, 0)),
              Brillo(ImagenXP(QStringLiteral("FONDO_NORMAL_%1").arg(e))->pixel(8, 0)));
  // Thumbs: every row of the body, 3 to 29, the same.
  for (const QString& n : Nombres("BARRA", {"NORMAL", "LIGHT", "PUSH"}))
    for (int y = 4; y <= 29; ++y) ASSERT_TRUE(FilasIguales(*ImagenXP(n), 3, y)) << n.toStdString() << " row " << y;
  // Grips: four raised lines, light over dark; the Blue ones one picture.
  EXPECT_EQ(Xp("CENTRO_NORMAL_BLUE"), Xp("CENTRO_LIGHT_BLUE"));
  EXPECT_EQ(Xp("CENTRO_NORMAL_BLUE"), Xp("CENTRO_PUSH_BLUE"));
  for (const QString& n : Nombres("CENTRO", {"NORMAL", "LIGHT", "PUSH"}))
    for (int y = 0; y < 8; y += 2)
      EXPECT_GT(Brillo(ImagenXP(n)->pixel(3, y)), Brillo(ImagenXP(n)->pixel(3, y + 1))) << n.toStdString();
  // Up and down faces of one scheme and state alike.
  for (const QString& n : Nombres("UP", {"NORMAL", "LIGHT", "PUSH", "DISABLED"})) {
    const QImage* up = ImagenXP(n);
    const QImage* down = ImagenXP(QString(n).replace(QLatin1String("UP_"), QLatin1String("DOWN_")));
    if (!up) continue;  // only Blue has disabled faces
    int distintos = 0;
    for (int y = 0; y < 17; ++y)
      for (int x = 0; x < 17; ++x) distintos += up->pixel(x, y) != down->pixel(x, y);
    EXPECT_LE(distintos, 3) << n.toStdString();
  }
}

TEST(QorMTextImagenesXP, FlechasSobreMagenta) {
  struct Caso { const char* arriba; const char* abajo; QRgb color; };
  const Caso casos[] = {{"ARROWUP", "ARROWDOWN", qRgb(77, 97, 133)},
                        {"ARROWUPOLIVE", "ARROWDOWNOLIVE", qRgb(255, 255, 255)},
                        {"ARROWUPDISABLED", "ARROWDOWNDISABLED", qRgb(201, 201, 194)}};
  for (const Caso& c : casos) {
    const QImage& up = Xp(c.arriba);
    const QImage& down = Xp(c.abajo);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 9; ++x) {
        EXPECT_TRUE(up.pixel(x, y) == MagentaXP || up.pixel(x, y) == c.color) << c.arriba << ' ' << x << ',' << y;
        EXPECT_EQ(down.pixel(x, y), up.pixel(x, 5 - y)) << "the down chevron mirrors the up one";
      }
    // Three pixels thick, its point at the top of the up glyph.
    int centro = 0;
    for (int y = 0; y < 6; ++y) centro += up.pixel(4, y) == c.color;
    EXPECT_EQ(centro, 3) << c.arriba;
    EXPECT_EQ(up.pixel(4, 0), c.color);
    EXPECT_EQ(up.pixel(0, 0), MagentaXP);
  }
}

// Which face and glyph a button shows for its state and scheme: the face read from the
// plain top-left corner copy, the glyph at (4, 6) of an 18 x 18 button, no magenta left.
TEST(QorMTextPintorWindows, ManualEligeCaraYFlecha) {
  struct Caso { bool arriba; uint8_t estado; int16_t xp; const char* cara; const char* flecha; };
  const Caso casos[] = {
      {true, Normal, 0, "UP_NORMAL_BLUE", "ARROWUP"},
      {true, Presionada, 0, "UP_PUSH_BLUE", "ARROWUP"},
      {true, Normal, 1, "UP_NORMAL_SILVER", "ARROWUP"},
      {true, Iluminada, 2, "UP_LIGHT_OLIVE", "ARROWUPOLIVE"},
      {true, Deshabilitada, 1, "UP_DISABLED_BLUE", "ARROWUPDISABLED"},
      {true, Deshabilitada, 2, "UP_DISABLED_BLUE", "ARROWUPDISABLED"},
      {false, Iluminada, 1, "DOWN_LIGHT_SILVER", "ARROWDOWN"},
      {false, Normal, 2, "DOWN_NORMAL_OLIVE", "ARROWDOWNOLIVE"},
      {false, Presionada, 2, "DOWN_PUSH_OLIVE", "ARROWDOWNOLIVE"},
      {false, Deshabilitada, 0, "DOWN_DISABLED_BLUE", "ARROWDOWNDISABLED"},
  };
  PintorWindows pintor;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.cara);
    QImage parte = Parte(18, 18);
    const EntornoPintor e = Manual(c.xp);
    c.arriba ? pintor.DibujeUp(e, parte, c.estado) : pintor.DibujeDown(e, parte, c.estado);
    EXPECT_TRUE(Iguales(parte, 0, 0, Xp(c.cara), 0, 0, 4, 4));
    EXPECT_TRUE(Iguales(parte, 16, 14, Xp(c.cara), 15, 13, 2, 4)) << "bottom-right corner";
    const QImage& flecha = Xp(c.flecha);
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 9; ++x)
        if (flecha.pixel(x, y) != MagentaXP) {
          EXPECT_EQ(parte.pixel(4 + x, 6 + y), flecha.pixel(x, y));
        }
    EXPECT_FALSE(TieneMagenta(parte));
  }
}

TEST(QorMTextPintorWindows, ManualFondoPorEsquemaYAzulSinDesplazamiento) {
  struct Caso { int16_t xp; uint8_t inactivo; const char* imagen; };
  const Caso casos[] = {{0, 0, "FONDO_NORMAL_BLUE"}, {1, 0, "FONDO_NORMAL_SILVER"}, {2, 0, "FONDO_NORMAL_OLIVE"},
                        {1, 1, "FONDO_NORMAL_BLUE"}, {2, 1, "FONDO_NORMAL_BLUE"}};
  PintorWindows pintor;
  for (const Caso& c : casos) {
    EntornoPintor e = Manual(c.xp);
    e.ScrollInactivo = c.inactivo;
    QImage fondo = Parte(18, 200);
    pintor.DibujeFondo(e, fondo);
    for (int y : {0, 77, 199}) {
      EXPECT_EQ(fondo.pixel(0, y), Xp(c.imagen).pixel(0, 0)) << c.imagen;
      EXPECT_EQ(fondo.pixel(17, y), Xp(c.imagen).pixel(16, 0)) << c.imagen;
    }
  }
}

// A 20-high thumb: five bands of body under its two ends, and the grip at
// ((W - 7) \ 2, (H - 8) \ 2) = (5, 6) while it is at least `AnchoScroll` tall.
TEST(QorMTextPintorWindows, ManualBarraConExtremosYAgarre) {
  PintorWindows pintor;
  for (int16_t xp = 0; xp <= 2; ++xp)
    for (uint8_t estado = Normal; estado <= Presionada; ++estado) {
      static const char* const esquemas[] = {"BLUE", "SILVER", "OLIVE"};
      static const char* const estados[] = {"NORMAL", "LIGHT", "PUSH"};
      const QImage& barra = *ImagenXP(QStringLiteral("BARRA_%1_%2").arg(estados[estado], esquemas[xp]));
      const QImage& centro = *ImagenXP(QStringLiteral("CENTRO_%1_%2").arg(estados[estado], esquemas[xp]));
      SCOPED_TRACE(std::string(esquemas[xp]) + estados[estado]);
      EntornoPintor e = Manual(xp);
      QImage parte = Parte(18, 20);
      pintor.DibujeBarra(e, parte, estado);
      EXPECT_TRUE(Iguales(parte, 5, 6, centro, 0, 0, 7, 8));
      EXPECT_TRUE(Iguales(parte, 0, 0, barra, 0, 0, 2, 4)) << "top-left end";
      EXPECT_TRUE(Iguales(parte, 15, 17, barra, 14, 30, 3, 3)) << "bottom-right end";
      EXPECT_EQ(parte.pixel(0, 12), barra.pixel(0, 10)) << "body";
      EXPECT_EQ(parte.pixel(17, 5), barra.pixel(16, 10)) << "body";

      e.AnchoScroll = 21;  // a thumb shorter than the bar is wide has no grip
      pintor.DibujeBarra(e, parte, estado);
      EXPECT_FALSE(Iguales(parte, 5, 6, centro, 0, 0, 7, 8));
      EXPECT_EQ(parte.pixel(8, 9), parte.pixel(8, 10)) << "plain body where the grip would be";
    }
}

// The pressed track: the pressed picture from the thumb's bottom (side 0) or down to its
// top (side 1), the normal one elsewhere.
TEST(QorMTextPintorWindows, ManualFondoPresionadoDesdeLaBarra) {
  PintorWindows pintor;
  EntornoPintor e = Manual(1);
  e.TopFondo = 18, e.TopBarra = 30, e.AltoBarra = 20;  // thumb on track rows 12-31
  const QRgb normal = Xp("FONDO_NORMAL_SILVER").pixel(0, 0), pulsado = Xp("FONDO_PUSH_SILVER").pixel(0, 0);
  struct Caso { uint8_t lado; float topBarra; int desde, hasta; };
  const Caso casos[] = {{DebajoBarra, 30, 32, 59}, {EncimaBarra, 30, 0, 11}, {EncimaBarra, 18, 0, -1}};
  for (const Caso& c : casos) {
    e.TopBarra = c.topBarra;
    QImage fondo = Parte(18, 60);
    pintor.DibujeFondoPush(e, fondo, c.lado);
    for (int y = 0; y < 60; ++y) {
      const bool presionada = y >= c.desde && y <= c.hasta;
      EXPECT_EQ(fondo.pixel(0, y), presionada ? pulsado : normal) << "side " << int(c.lado) << " row " << y;
      EXPECT_EQ(fondo.pixel(17, y), (presionada ? Xp("FONDO_PUSH_SILVER") : Xp("FONDO_NORMAL_SILVER")).pixel(16, 0));
    }
  }
}

// A scheme with no pictures leaves every part cleared; parts of any size paint, with the
// style and from the pictures, without failing.
TEST(QorMTextPintorWindows, SinPinturasOSinTamanoNoFalla) {
  AplicacionQorMText();
  PintorWindows pintor;
  for (int16_t xp : {3, -1}) {
    const EntornoPintor e = Manual(xp);
    QImage up = Parte(18, 18), fondo = Parte(18, 40), barra = Parte(18, 30);
    pintor.DibujeUp(e, up, Normal);
    pintor.DibujeFondo(e, fondo);
    pintor.DibujeFondoPush(e, fondo, DebajoBarra);
    pintor.DibujeBarra(e, barra, Iluminada);
    for (const QImage* img : {&up, &fondo, &barra}) EXPECT_TRUE(TodaDe(*img, kFondoPartes)) << xp;
  }
  EntornoPintor e = Manual(0);
  e.TopFondo = 18, e.TopBarra = 20000, e.AltoBarra = 40;
  const std::pair<int, int> tamanos[] = {{0, 0}, {0, 18}, {18, 0}, {1, 1}, {2, 3}, {5, 5}, {18, 40000}};
  for (int16_t tema : {0, 1}) {
    e.WinGetTheme = tema;
    e.Estilo = QApplication::style();
    for (auto [w, h] : tamanos)
      for (uint8_t estado = 0; estado <= (h > 1000 ? 0 : 4); ++estado) {  // long parts are slow to style
        QImage img = Parte(w, h);
        pintor.DibujeUp(e, img, estado);
        pintor.DibujeDown(e, img, estado);
        pintor.DibujeBarra(e, img, estado);
        pintor.DibujeFondo(e, img);
        pintor.DibujeFondoPush(e, img, estado % 2);
        EXPECT_EQ(img.size(), Parte(w, h).size());
      }
  }
  QImage largo = Parte(18, 40000);
  e.WinGetTheme = 1;
  pintor.DibujeFondoPush(e, largo, DebajoBarra);
  EXPECT_EQ(largo.pixel(0, 39999), Xp("FONDO_PUSH_BLUE").pixel(0, 0)) << "the stretch reaches the track's end";
  EXPECT_EQ(largo.pixel(0, 100), Xp("FONDO_NORMAL_BLUE").pixel(0, 0));
}

// With the style every part in every state is drawn by it; without a style the parts stay
// cleared.
TEST(QorMTextPintorWindows, AutomaticoPintaConElEstilo) {
  AplicacionQorMText();
  EntornoPintor e = Entorno();
  e.Estilo = QApplication::style();
  e.TopFondo = 18, e.TopBarra = 40, e.AltoBarra = 30;
  PintorWindows pintor;
  std::vector<QImage> ups;
  for (uint8_t estado = Normal; estado <= Deshabilitada; ++estado) {
    QImage up = Parte(18, 18), down = Parte(18, 18), barra = Parte(18, 40);
    pintor.DibujeUp(e, up, estado);
    pintor.DibujeDown(e, down, estado);
    EXPECT_FALSE(TodaDe(up, kFondoPartes)) << int(estado);
    EXPECT_FALSE(TodaDe(down, kFondoPartes)) << int(estado);
    EXPECT_NE(up, down);
    ups.push_back(up);
    if (estado == Deshabilitada) continue;
    pintor.DibujeBarra(e, barra, estado);
    EXPECT_FALSE(TodaDe(barra, kFondoPartes)) << int(estado);
  }
  EXPECT_NE(ups[Normal], ups[Deshabilitada]) << "the state reaches the style";
  for (uint8_t inactivo : {0, 1}) {
    e.ScrollInactivo = inactivo;
    QImage fondo = Parte(18, 100);
    pintor.DibujeFondo(e, fondo);
    EXPECT_FALSE(TodaDe(fondo, kFondoPartes));
    pintor.DibujeFondoPush(e, fondo, inactivo);
    EXPECT_FALSE(TodaDe(fondo, kFondoPartes));
  }
  e.Estilo = nullptr;
  QImage up = Parte(18, 18);
  pintor.DibujeUp(e, up, Normal);
  EXPECT_TRUE(TodaDe(up, kFondoPartes));
}

// Typing into a control whose scheme has no pictures still reaches the host as Change.
TEST(QorMTextPintorWindows, TecleoConEsquemaSinPinturasAvisaElCambio) {
  Anfitrion anfitrion(200, 100);
  QorMText& control = *anfitrion.control;
  control.setWinGetTheme(QorMText::TypeWinGetTheme::ManualGetTheme);
  control.setXPTheme(QorMText::TypeXPTheme(3));
  control.setText(QStringLiteral("uno\ndos\ntres\ncuatro\ncinco\nseis\nsiete\nocho"));
  anfitrion.EnfoqueControl();
  QSignalSpy cambios(&control, &QorMText::Change);
  Teclee(control.hWnd(), QStringLiteral("ab"));
  EXPECT_EQ(cambios.count(), 2);
  EXPECT_TRUE(control.Text().contains(QLatin1String("ab")));
}

// The bar of every look, scheme and state side by side, each part painted: one column per
// state (normal, hot, pushed, disabled), the track pressed below the thumb where pushed.
// The sheet is saved where QORMTEXT_LAMINA says, for a person to look at.
TEST(QorMTextPintores, HojaDeLasTresApariencias) {
  AplicacionQorMText();
  struct Fila { const char* nombre; std::shared_ptr<PintorQorMText> pintor; int16_t tema, xp; };
  const Fila filas[] = {{"Windows", std::make_shared<PintorWindows>(), 0, 0},
                        {"Blue", std::make_shared<PintorWindows>(), 1, 0},
                        {"Silver", std::make_shared<PintorWindows>(), 1, 1},
                        {"Olive", std::make_shared<PintorWindows>(), 1, 2},
                        {"Custom", std::make_shared<PintorCustom>(), 0, 0},
                        {"Flat", std::make_shared<PintorFlat>(), 0, 0}};
  constexpr int ancho = 18, alto = 120, paso = 30;
  QImage hoja(12 + 4 * paso * 6, 12 + alto, QImage::Format_RGB32);
  hoja.fill(Qt::white);
  QPainter p(&hoja);
  for (int f = 0; f < 6; ++f)
    for (uint8_t estado = Normal; estado <= Deshabilitada; ++estado) {
      EntornoPintor e = Entorno();
      e.Estilo = QApplication::style();
      e.WinGetTheme = filas[f].tema, e.XPTheme = filas[f].xp;
      e.ScrollInactivo = estado == Deshabilitada;
      e.TopFondo = ancho, e.AltoBarra = 30, e.TopBarra = ancho + 20;
      QImage up = Parte(ancho, ancho), down = Parte(ancho, ancho), fondo = Parte(ancho, alto - 2 * ancho),
             barra = Parte(ancho, 30);
      filas[f].pintor->DibujeUp(e, up, estado);
      filas[f].pintor->DibujeDown(e, down, estado);
      if (estado == Presionada) {
        filas[f].pintor->DibujeFondoPush(e, fondo, DebajoBarra);
      } else {
        filas[f].pintor->DibujeFondo(e, fondo);
      }
      const int x = 6 + (f * 4 + estado) * paso;
      p.drawImage(x, 6, up);
      p.drawImage(x, 6 + ancho, fondo);
      if (estado != Deshabilitada) {
        filas[f].pintor->DibujeBarra(e, barra, estado);
        p.drawImage(x, 6 + ancho + 20, barra);
        EXPECT_FALSE(TodaDe(barra, kFondoPartes)) << filas[f].nombre << int(estado);
      }
      p.drawImage(x, 6 + alto - ancho, down);
      for (const QImage* img : {&up, &down, &fondo}) EXPECT_FALSE(TodaDe(*img, kFondoPartes)) << filas[f].nombre << int(estado);
    }
  p.end();
  const QString ruta = qEnvironmentVariable("QORMTEXT_LAMINA");
  if (!ruta.isEmpty()) {
    EXPECT_TRUE(hoja.scaled(hoja.size() * 3).save(ruta));
  }
}
