#pragma once
// The draw target the painters work on: a picture with its own settings (fill,
// draw mode, fore colour, font), a selected pen and the device-context calls the
// drawings use. Coordinates are whole pixels of the picture; colours are &HBBGGRR
// values (a value with the top bit set names a system colour, see Colores.h).
//
// Two back ends: LienzoImagen (QPainter on a QImage: screen and report pictures)
// and LienzoGrabador (records every call, for tests).
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

struct Punto {
  int32_t x = 0;
  int32_t y = 0;
  friend bool operator==(const Punto&, const Punto&) = default;
};

// A text box: left, top, right, bottom.
struct Caja {
  int32_t izquierda = 0, arriba = 0, derecha = 0, abajo = 0;
  friend bool operator==(const Caja&, const Caja&) = default;
};

// Pen styles, numbered as the pictures number them.
enum EstiloPluma : int {
  PlumaSolida = 0,
  PlumaRayas = 1,
  PlumaPuntos = 2,
  PlumaRayaPunto = 3,
  PlumaRayaPuntoPunto = 4,
  PlumaNula = 5,
  PlumaInterior = 6,  // inside frame: at width 1 a solid line
};

enum ModoDibujo : int {
  ModoMascara = 9,  // the drawn colour is ANDed with the picture's
  ModoCopia = 13,   // the drawn colour replaces the picture's
};

enum EstiloRelleno : int {
  RellenoSolido = 0,
  RellenoTransparente = 1,
};

// Flags of DrawText: one line, clipped to the box, vertically centred; the first
// also centres horizontally. Ampersands are drawn as written.
inline constexpr unsigned TextoCentrado = 0x25;
inline constexpr unsigned TextoIzquierda = 0x24;

// The system colour a picture's fore colour starts with (button text).
inline constexpr uint32_t ColorTextoBoton = 0x80000012u;

struct Pluma {
  int estilo = PlumaSolida;
  int ancho = 1;
  uint32_t color = 0;  // used as given, no translation
  bool propia = false; // the picture's own pen: solid, 1 pixel, in the fore colour
  static Pluma Propia() { return Pluma{PlumaSolida, 1, 0, true}; }
  friend bool operator==(const Pluma&, const Pluma&) = default;
};

struct Fuente {
  std::string nombre = "Arial";
  double tamano = 8;  // points
  bool negrita = false;
  bool subrayada = false;
  friend bool operator==(const Fuente&, const Fuente&) = default;
};

class Lienzo {
 public:
  virtual ~Lienzo() = default;

  // Size of the picture in pixels (its scale unit).
  virtual double ScaleWidth() const = 0;
  virtual double ScaleHeight() const = 0;

  // Clears to the background colour and puts the current position at (0, 0).
  virtual void Cls() = 0;
  // Shows what was drawn.
  virtual void Refresh() = 0;
  // The window-update freeze around a whole drawing; a picture shown in a window
  // holds its updates between the two calls.
  virtual void BloqueeActualizacion() {}
  virtual void LibereActualizacion() {}

  // Picture settings; they stay until changed.
  void FillStyle(int estilo) { relleno_ = estilo; }
  int FillStyle() const { return relleno_; }
  void FillColor(uint32_t color) { colorRelleno_ = color; }
  uint32_t FillColor() const { return colorRelleno_; }
  void DrawMode(int modo) { modo_ = modo; }
  int DrawMode() const { return modo_; }
  void ForeColor(uint32_t color) { colorTexto_ = color; }
  uint32_t ForeColor() const { return colorTexto_; }
  void FontName(std::string_view nombre) { fuente_.nombre = nombre; }
  void FontSize(double puntos) { fuente_.tamano = puntos; }
  void FontBold(bool si) { fuente_.negrita = si; }
  void FontUnderline(bool si) { fuente_.subrayada = si; }
  const Fuente& FuenteActual() const { return fuente_; }

  // Width and height of a text in the current font, in pixels (not rounded).
  virtual double TextWidth(std::string_view texto) const = 0;
  virtual double TextHeight(std::string_view texto) const = 0;

  // Selects a pen and gives back the one it replaces, which the caller selects
  // again when done. Pluma::Propia() is the picture's own pen.
  Pluma SelectPen(const Pluma& pluma) {
    Pluma anterior = pluma_;
    pluma_ = pluma;
    return anterior;
  }
  const Pluma& PenActual() const { return pluma_; }

  // Device-context calls. Shapes are outlined with the selected pen and filled
  // with the fill colour when FillStyle is solid; lines and outlines follow DrawMode.
  void MoveToEx(int32_t x, int32_t y) { posicion_ = {x, y}; }
  Punto PosicionActual() const { return posicion_; }
  void LineTo(int32_t x, int32_t y) {
    TraceLinea(posicion_, {x, y});
    posicion_ = {x, y};
  }
  void Polygon(std::span<const Punto> puntos) {
    if (puntos.size() >= 2) TracePoligono(puntos);
  }
  void Ellipse(int32_t izquierda, int32_t arriba, int32_t derecha, int32_t abajo) {
    TraceElipse({izquierda, arriba, derecha, abajo});
  }
  // A line from the current position to the arc's start, centre + radius at the
  // start angle, then the arc through the sweep (degrees, counter-clockwise as
  // seen on the screen); the current position ends at the arc's end.
  void AngleArc(int32_t x, int32_t y, int32_t radio, double inicio, double barrido);
  // One line of text with its top left corner at (x, y) before it turns by
  // escapement tenths of a degree counter-clockwise, in the fore colour, on a
  // transparent background.
  void TextOut(int32_t x, int32_t y, std::string_view texto, int32_t escapement = 0) {
    if (!texto.empty()) TraceTexto({x, y}, texto, escapement);
  }
  void DrawText(std::string_view texto, const Caja& caja, unsigned formato) {
    if (!texto.empty()) TraceTextoCaja(caja, texto, formato);
  }
  void SetPixel(int32_t x, int32_t y, uint32_t color) { TracePixel({x, y}, color); }

 protected:
  virtual void TraceLinea(Punto desde, Punto hasta) = 0;
  virtual void TracePoligono(std::span<const Punto> puntos) = 0;
  virtual void TraceElipse(const Caja& caja) = 0;
  virtual void TraceArco(Punto desde, Punto centro, int32_t radio, double inicio,
                         double barrido) = 0;
  virtual void TraceTexto(Punto esquina, std::string_view texto, int32_t escapement) = 0;
  virtual void TraceTextoCaja(const Caja& caja, std::string_view texto, unsigned formato) = 0;
  virtual void TracePixel(Punto punto, uint32_t color) = 0;
  void PongaPosicion(Punto p) { posicion_ = p; }

 private:
  int relleno_ = RellenoTransparente;
  uint32_t colorRelleno_ = 0;
  int modo_ = ModoCopia;
  uint32_t colorTexto_ = ColorTextoBoton;
  Fuente fuente_;
  Pluma pluma_ = Pluma::Propia();
  Punto posicion_;
};
