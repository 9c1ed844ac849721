#include <algorithm>
#include <iostream>
#include <new>
#include <stdexcept>

#include "CapasViga.h"
#include "DibujeViga.h"
#include "DibujosResultado.h"
#include "ErrorQor.h"
#include "OperacionesModelo.h"
#include "Primitivas.h"
#include "Redondeo.h"

namespace {

// Colours of the span bodies and the axis and dimension lines.
constexpr uint32_t ColorTramo = 0xF3DBCF;
constexpr uint32_t ColorTramoMarcado = 0xB9ECFF;
constexpr uint32_t Rojo = 0xFF;

// Share of the picture's width the beam fills at zoom 1, by span count.
double FactorTramos(int nt) {
  if (nt == 1) return 0.35;
  if (nt == 2) return 0.5;
  if (nt == 3) return 0.7;
  return 0.75;
}

void CalculeTransformacion(const Lienzo& lienzo, const ModeloViga& viga, EstadoVista& v) {
  const double exacta = lienzo.ScaleWidth() * FactorTramos(viga.NT) / (v.AnchoViga + v.AltoViga);
  // Whole pixels per metre, except for a beam so long that it would get none.
  const int32_t entera = EnteroLargo(exacta);
  const double base = entera != 0 ? entera : exacta;
  if (v.FactorZoom == 0) v.FactorZoom = 1;
  v.EscalaVista = base * v.FactorZoom;
  // Symbols keep the size they had at the last zoom-1 drawing, scaled with the zoom.
  if (v.FactorZoom == 1) {
    if (v.EscalaVista == 0) throw ErrorQor(ErrDivisionPorCero, "División por cero");
    v.EscalaReferencia = 1 / v.EscalaVista;
  }
  v.FactorSimbolos = v.EscalaReferencia * v.EscalaVista;
  v.OrigenX = lienzo.ScaleWidth() / 2 + v.PanVistaX;
  v.OrigenY = (v.VistaEditor == 0 ? 0.23 * lienzo.ScaleHeight() : lienzo.ScaleHeight() / 2.2) +
              v.PanVistaY;
}

bool Marcado(const ModeloViga& viga, int tramo) {
  return static_cast<size_t>(tramo) < viga.TramoMarcado.size() && viga.TramoMarcado[tramo];
}

void DesfaseResultados(const Pase& p) {
  EstadoVista& v = p.vista;
  // Report pictures of a concrete beam leave room for the bar layout.
  if (v.DibujoPantalla || p.EsAcero())
    v.DesfaseResultados = 0;
  else
    v.DesfaseResultados = std::min(5 * v.EscalaVista, 160.0);
}

void Segmento(Lienzo& lienzo, int32_t x, double y1, double y2) {
  lienzo.MoveToEx(x, Px(y1));
  lienzo.LineTo(x, Px(y2));
}

// The result drawings chosen are refused before any of them starts when their
// stations could not be drawn.
void CompruebeResultados(const ContextoDibujo& ctx) {
  const EstadoVista& v = ctx.vista;
  if (v.VistaEditor != 0) return;
  if (v.VerDiagramas) CompruebeEstaciones(ctx.viga, v, v.DivisionesTramo == 0 ? 10 : v.DivisionesTramo);
  if (v.VerDiseno) CompruebeEstaciones(ctx.viga, v, v.DivisionesDiseno);
}

void DibujeResultados(Lienzo& lienzo, ContextoDibujo& ctx) {
  const EstadoVista& v = ctx.vista;
  if (v.VistaEditor != 0) return;
  if (v.VerDiagramas) DibujeDiagramas(lienzo, ctx);
  if (v.VerDiseno) DibujeDiseno(lienzo, ctx);
  if (v.VerReacciones) DibujeReacciones(lienzo, ctx);
}

// Everything between the freeze and its release; an empty beam or picture stops
// after the joint coordinates.
void Pinte(Lienzo& lienzo, ContextoDibujo& ctx) {
  lienzo.Cls();
  lienzo.FontName("Arial");
  // Regular, also after a drawing that failed while its title was bold and underlined.
  lienzo.FontBold(false);
  lienzo.FontUnderline(false);
  EstadoVista& v = ctx.vista;
  if (v.DibujoPantalla) DibujeCuadriculaFondo(lienzo, v, 45);
  if (ctx.comprobarViga) ComprobarModelo(ctx.viga);
  CalculeCoordenadasJuntas(ctx.viga, v);
  if (v.AnchoViga == 0 || ctx.viga.NT <= 0 || lienzo.ScaleWidth() < 1 || lienzo.ScaleHeight() < 1)
    return;
  CompruebeResultados(ctx);
  CalculeTransformacion(lienzo, ctx.viga, v);
  Pase p{lienzo, ctx.viga, ctx.proyecto, v, v.FactorSimbolos, EnteroCorto(12 * v.FactorSimbolos)};
  DibujeCuerpos(p);
  DesfaseResultados(p);
  DibujeEjes(p);
  DibujeCotas(p);
  DibujeApoyos(p);
  DibujeResortes(p);
  DibujeSecciones(p);
  DibujeCargasTramos(p);
  DibujeNombresEjes(p);
  DibujeAccionesNodales(p);
  DibujeTitulo(p);
  if (v.NumerarJuntas) DibujeNumerosJuntas(p);
  DibujeResultados(lienzo, ctx);
}

void Informe(const ContextoDibujo& ctx, int numero, const std::string& descripcion) {
  const std::string mensaje = descripcion + "    ";
  const std::string titulo = "Error Número: " + std::to_string(numero);
  if (ctx.informe)
    ctx.informe(mensaje, titulo);
  else
    std::cerr << titulo << "\n" << mensaje << "\n";
}

}  // namespace

void CalculeCoordenadasJuntas(const ModeloViga& viga, EstadoVista& v) {
  const int nt = std::max<int>(viga.NT, 0);
  v.JuntaX.assign(nt + 2, 0.0);
  v.JuntaY.assign(nt + 2, 0.0);
  double s = 0;
  for (int i = 1; i <= nt; ++i) {
    v.JuntaX[i] = s;
    s += viga.LT.at(i);
  }
  v.JuntaX[nt + 1] = s;
  // Rows without a joint of this beam move nothing.
  for (int k = 1; k <= viga.NumJuntasDesplazadas; ++k) {
    const int j = viga.R3.at(k);
    if (j < 1 || j > nt + 1) continue;
    v.JuntaX[j] += viga.XX.at(k);
    v.JuntaY[j] += viga.YY.at(k);
  }
  double minX = v.JuntaX[1], maxX = v.JuntaX[1], minY = v.JuntaY[1], maxY = v.JuntaY[1];
  for (int j = 2; j <= nt + 1; ++j) {
    minX = std::min(minX, v.JuntaX[j]);
    maxX = std::max(maxX, v.JuntaX[j]);
    minY = std::min(minY, v.JuntaY[j]);
    maxY = std::max(maxY, v.JuntaY[j]);
  }
  v.AnchoViga = maxX - minX;
  v.AltoViga = maxY - minY;
  for (int j = 1; j <= nt + 1; ++j) {
    v.JuntaX[j] = v.JuntaX[j] - ((maxX - minX) / 2 + minX);
    v.JuntaY[j] = ((maxY - minY) / 2 + minY) - v.JuntaY[j];
  }
}

void DibujeViga(Lienzo& lienzo, ContextoDibujo& ctx) {
  lienzo.BloqueeActualizacion();
  int numero = 0;
  std::string descripcion;
  try {
    Pinte(lienzo, ctx);
  } catch (const std::exception& e) {
    const ErrorQor error = ErrorDeExcepcion(e);
    numero = error.Numero();
    descripcion = error.Descripcion();
  }
  // Also after a failure, so that the picture is left as a complete drawing leaves it.
  lienzo.DrawMode(ModoCopia);
  lienzo.FillStyle(RellenoTransparente);
  lienzo.LibereActualizacion();
  lienzo.Refresh();
  // Shown only after the picture is free again, so the user sees what was drawn.
  if (numero != 0) Informe(ctx, numero, descripcion);
}

void DibujeCuerpos(Pase& p) {
  Lienzo& l = p.lienzo;
  l.DrawMode(ModoCopia);
  l.FillStyle(RellenoSolido);
  for (int i = 1; i <= p.viga.NT; ++i) {
    if (p.TramoVertical(i)) continue;
    l.FillColor(Marcado(p.viga, i) ? ColorTramoMarcado : ColorTramo);
    PongaAnguloTramo(p, i);
    const Punto cuerpo[] = {{Px(p.X(i)), Px(p.Y(i) + p.d)},
                            {Px(p.X(i + 1)), Px(p.Y(i + 1) + p.d)},
                            {Px(p.X(i + 1)), Px(p.Y(i + 1) - p.d)},
                            {Px(p.X(i)), Px(p.Y(i) - p.d)}};
    l.Polygon(cuerpo);
    if (p.EsAcero()) {
      for (double ala : {8 * p.K, -8 * p.K}) {
        l.MoveToEx(Px(p.X(i)), Px(p.Y(i) + ala));
        l.LineTo(Px(p.X(i + 1)), Px(p.Y(i + 1) + ala));
      }
    }
  }
  l.DrawMode(ModoCopia);
  l.FillStyle(RellenoTransparente);
}

void DibujeEjes(Pase& p) {
  const EstadoVista& v = p.vista;
  const double K = p.K, yb = p.LineaBase();
  PlumaTemporal pluma(p.lienzo, Pluma{PlumaRayaPuntoPunto, 1, TraduzcaColor(Rojo)});
  for (int j = 1; j <= p.NumJuntas(); ++j) {
    const int32_t x = Px(p.X(j));
    const double t = p.Y(j) + p.d;
    if (v.VerDiseno) {
      Segmento(p.lienzo, x, t, yb + 45 * K);
      Segmento(p.lienzo, x, t, yb - 85 * K);
      Segmento(p.lienzo, x, t + 75 * K, yb + 380 * K + v.DesfaseResultados);
    } else if (v.VerReacciones) {
      Segmento(p.lienzo, x, t, yb + 75 * K);
      Segmento(p.lienzo, x, t, yb - 85 * K);
    } else {
      Segmento(p.lienzo, x, t, yb + (v.VerDiagramas ? 370 : 78) * K);
    }
  }
}

void DibujeCotas(Pase& p) {
  Lienzo& l = p.lienzo;
  const EstadoVista& v = p.vista;
  const double K = p.K, yb = p.LineaBase();
  {
    PlumaTemporal pluma(l, Pluma{PlumaInterior, 1, TraduzcaColor(Rojo)});
    const double yd = yb + (v.VerDiseno ? 35 : 55) * K;
    l.MoveToEx(Px(p.X(1) - 8 * K), Px(yd));
    l.LineTo(Px(p.X(p.NumJuntas()) + 8 * K), Px(yd));
    for (int j = 1; j <= p.NumJuntas(); ++j) {
      l.MoveToEx(Px(p.X(j) - 6 * K), Px(yd + 6 * K));
      l.LineTo(Px(p.X(j) + 6 * K), Px(yd - 6 * K));
    }
  }
  TamanoTexto(l, 8 * K);
  const double ym = yb + (v.VerDiseno ? 44 : 49) * K;
  for (int i = 1; i <= p.viga.NT; ++i) {
    // The horizontal distance as drawn, after the joint offsets.
    const std::string texto = NumeroRotulo(v, v.JuntaX[i + 1] - v.JuntaX[i], 2);
    const double xm = p.XMedio(i);
    l.DrawText(texto, Caja{Px(xm - 30 * K), Px(ym - 30 * K), Px(xm + 30 * K), Px(ym + 30 * K)},
               TextoCentrado);
  }
}
