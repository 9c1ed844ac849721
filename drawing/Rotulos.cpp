// Labels of the beam view: axis names in circles, the beam's title and the joint
// numbers. Names are drawn as written, ampersands included.
#include "CapasViga.h"
#include "Primitivas.h"

namespace {

constexpr uint32_t ColorCirculo = 0xD6F4FF;

// True for an empty name or one made only of spaces; any other character counts as content.
bool EnBlanco(const std::string& texto) {
  return texto.find_first_not_of(' ') == std::string::npos;
}

}  // namespace

void DibujeNombresEjes(Pase& p) {
  Lienzo& l = p.lienzo;
  const EstadoVista& v = p.vista;
  const double K = p.K;
  TamanoTexto(l, 10 * K);
  // Circle diameter: the width of "WW" plus 4K, rounded to whole pixels.
  const int32_t D = Px(l.TextWidth("WW") + 4 * K);
  const double radio = D / 2.0;
  // The design strip and the reactions take the room under the beam.
  const double yA = p.LineaBase() + (v.VerDiseno || v.VerReacciones ? -95 : 90) * K;
  l.FillColor(ColorCirculo);
  l.FillStyle(RellenoSolido);
  {
    PlumaTemporal pluma(l, Pluma{PlumaInterior, 1, TraduzcaColor(0)});
    for (int j = 1; j <= p.NumJuntas(); ++j) {
      if (EnBlanco(p.viga.NombreEje.at(j))) continue;
      // The centre X(j)+K matches the centre of the text box below, which spans x−19K to x+21K.
      const double x = p.X(j) + K;
      l.Ellipse(Px(x - radio), Px(yA - radio), Px(x + radio), Px(yA + radio));
    }
  }
  l.FillStyle(RellenoTransparente);
  for (int j = 1; j <= p.NumJuntas(); ++j) {
    const std::string& nombre = p.viga.NombreEje.at(j);
    if (EnBlanco(nombre)) continue;
    const double x = p.X(j);
    l.DrawText(nombre, Caja{Px(x - 19 * K), Px(yA - 20 * K), Px(x + 21 * K), Px(yA + 20 * K)},
               TextoCentrado);
  }
}

void DibujeTitulo(Pase& p) {
  Lienzo& l = p.lienzo;
  const EstadoVista& v = p.vista;
  const double K = p.K, yb = p.LineaBase();
  const std::string& nombre = p.viga.NombreVigaActual;
  l.FontName("Tahoma");
  l.FontBold(true);
  l.FontUnderline(true);
  l.FontSize(11 * K);
  const Medida m = MidaTexto(l, nombre);
  const double x1 = p.X(1);
  double arriba = yb + 120 * K;
  // Diagrams take precedence over design, and design over reactions; with none shown the title
  // sits 120K from the baseline.
  if (v.VerDiagramas)
    arriba = yb + 370 * K;
  else if (v.VerDiseno)
    arriba = yb + 368 * K + v.DesfaseResultados;
  else if (v.VerReacciones)
    arriba = yb + 300 * K + v.DesfaseResultados;
  const int32_t T = Px(arriba);
  l.DrawText(nombre, Caja{Px(x1 + 4 * K), T, Px(x1 + m.w + 6 * K), T + m.h}, TextoIzquierda);
  // Restores the plain label font; size 8 here is not scaled by K.
  l.FontBold(false);
  l.FontName("Tahoma");
  l.FontSize(8);
  l.FontUnderline(false);
}

void DibujeNumerosJuntas(Pase& p) {
  Lienzo& l = p.lienzo;
  const double K = p.K;
  l.FillColor(ColorCirculo);
  l.FillStyle(RellenoSolido);
  PlumaTemporal pluma(l, Pluma{PlumaSolida, 1, 0});
  for (int j = 1; j <= p.NumJuntas(); ++j) {
    // The font is reset on every pass, so medio is always measured at 8K.
    l.FontName("Tahoma");
    l.FontBold(false);
    l.FontUnderline(false);
    l.FontSize(8 * K);
    const double medio = Px(l.TextWidth("WW")) / 2.0 + 4 * K;
    const double x = p.X(j), y = p.Y(j);
    l.Ellipse(Px(x - medio), Px(y - medio), Px(x + medio), Px(y + medio));
    const std::string numero = std::to_string(j);
    const Medida m = MidaTexto(l, numero);
    // The measured half width and half height centre the number on the joint at angle 0.
    DibujeTextoGirado(l, numero, Px(x - m.w / 2.0), Px(y - m.h / 2.0), 0);
  }
}
