// Editing the beam in the editor's grids and page commands: a changed cell goes to
// its model field after its column's check, a block of cells takes one value, the
// span tick list, the grids' focus styles, the support buttons, the material and
// the deletion of every span load.
#include <QColor>
#include <cmath>

#include "Comandos.h"
#include "ComandosEditor.h"
#include "ControlesQor.h"
#include "ControlesQorNumero.h"
#include "CuadroDibujo.h"
#include "DibujeViga.h"
#include "Grid.h"
#include "ModeloEditor.h"
#include "OperacionesModelo.h"
#include "ServicioDialogos.h"
#include "Sesion.h"
#include "Texto.h"
#include "VigaDatos.h"

namespace {

using enum VigaDatos::GridEditor;
using GridEditor = VigaDatos::GridEditor;

// What a column's cell holds and how its text is checked.
enum class Celda { Texto, Decimal, Junta, Apoyo, Rigidez, Tipo };

using Decimales = std::vector<double> ModeloViga::*;
using Enteros = std::vector<int16_t> ModeloViga::*;
using Textos = std::vector<std::string> ModeloViga::*;

struct ColumnaModelo {
  GridEditor grid;
  int columna;
  Celda clase;
  Decimales decimal = nullptr;
  Enteros entero = nullptr;
  Textos texto = nullptr;
};

using M = ModeloViga;
const ColumnaModelo kColumnas[] = {
    {Spread1, 1, Celda::Texto, nullptr, nullptr, &M::NombreEje},
    {Spread2, 1, Celda::Decimal, &M::LT},
    {Spread3, 1, Celda::Junta, nullptr, &M::R3},
    {Spread3, 2, Celda::Decimal, &M::XX},
    {Spread3, 3, Celda::Decimal, &M::YY},
    {Spread4, 1, Celda::Junta, nullptr, &M::R1},
    {Spread4, 2, Celda::Apoyo, nullptr, &M::Apoyo},
    {Spread5, 1, Celda::Junta, nullptr, &M::R10},
    {Spread5, 2, Celda::Rigidez, &M::SH10},
    {Spread5, 3, Celda::Rigidez, &M::SV10},
    {Spread5, 4, Celda::Rigidez, &M::SM10},
    {Spread6, 1, Celda::Decimal, &M::B1},
    {Spread6, 2, Celda::Decimal, &M::T1},
    {Spread7, 1, Celda::Tipo, &M::VT},
    {Spread8, 1, Celda::Texto, nullptr, nullptr, &M::Designacion},
    {Spread8, 2, Celda::Decimal, &M::B1},
    {Spread8, 3, Celda::Decimal, &M::T1},
    {Spread9, 1, Celda::Tipo, &M::VT},
    {Spread11, 1, Celda::Junta, nullptr, &M::R2},
    {Spread11, 2, Celda::Decimal, &M::QC1},
    {Spread11, 3, Celda::Decimal, &M::QC2},
    {Spread11, 4, Celda::Decimal, &M::QC3},
    {Spread12, 1, Celda::Decimal, &M::LIzq},
    {Spread12, 2, Celda::Decimal, &M::LDer},
    {Spread12, 3, Celda::Decimal, &M::HC},
};

const ColumnaModelo* ColumnaDe(GridEditor grid, int columna) {
  for (const ColumnaModelo& c : kColumnas)
    if (c.grid == grid && c.columna == columna) return &c;
  return nullptr;
}

// The rows of the model list a grid shows: joints, spans or the list's entries.
int FilasModelo(const ModeloViga& m, GridEditor grid) {
  switch (grid) {
    case Spread1: case Spread12: return m.NT + 1;
    case Spread2: case Spread7: case Spread9: case Spread10: return m.NT;
    case Spread3: return m.NumJuntasDesplazadas;
    case Spread4: return m.NumJuntasRestringidas;
    case Spread5: return m.NumJuntasResortes;
    case Spread6: case Spread8: return m.NumTiposDivuz;
    case Spread11: return m.NumAccionesNodales;
  }
  return 0;
}

// The model field of a row, present only when the row is an entry of its list.
template <class T>
T* Campo(ModeloViga& m, std::vector<T> ModeloViga::*arreglo, GridEditor grid, int fila) {
  std::vector<T>& v = m.*arreglo;
  if (fila < 1 || fila > FilasModelo(m, grid) || size_t(fila) >= v.size()) return nullptr;
  return &v[size_t(fila)];
}

bool EnLista(ModeloViga& m, const ColumnaModelo& c, int fila) {
  if (c.texto) return Campo(m, c.texto, c.grid, fila);
  if (c.entero) return Campo(m, c.entero, c.grid, fila);
  return Campo(m, c.decimal, c.grid, fila);
}

double Actual(ModeloViga& m, const ColumnaModelo& c, int fila) {
  if (c.entero) return *Campo(m, c.entero, c.grid, fila);
  return *Campo(m, c.decimal, c.grid, fila);
}

// Numbers reach the model only checked: joints, kinds and types lie within 16 bits.
void Escriba(ModeloViga& m, const ColumnaModelo& c, int fila, double valor) {
  if (c.entero) *Campo(m, c.entero, c.grid, fila) = int16_t(valor);
  else *Campo(m, c.decimal, c.grid, fila) = valor;
}

// A number with the user's separators, as typed in an input box.
std::optional<double> NumeroEntrada(const QString& texto, QChar decimal, QChar miles) {
  return LeerNumeroCelda(texto, FormatoNumerico(-1, 1, 0, decimal, miles, true));
}

struct Relleno {
  GridEditor grid;
  int columna;  // 0: any block, filling column 1
  const char* pregunta;
  const char* titulo;
  const char* rechazo;
};

const Relleno kRellenos[] = {
    {Spread2, 0, "Entre la Longitud de los Tramos (m):", "Longitud de los Tramos",
     "Longitud de los Tramos"},
    {Spread3, 2, "Entre el Desplazamiento (m) X:", "Desplazamiento de las Juntas",
     "Desplazamiento de las Juntas"},
    {Spread3, 3, "Entre el Desplazamiento (m) Y:", "Desplazamiento de las Juntas",
     "Desplazamiento de las Juntas"},
    {Spread5, 2, "Rigidez Horizontal del Resorte RdX:", "Entre el Valor", "Apoyos con Resortes"},
    {Spread5, 3, "Rigidez Vertical del Resorte RdY:", "Entre el Valor", "Apoyos con Resortes"},
    {Spread5, 4, "Rigidez Rotacional del Resorte RdZ:", "Entre el Valor", "Apoyos con Resortes"},
    {Spread7, 0, "Tipos de Divuz:", "Tipos de Viga", "Tipos de Divuz"},
    {Spread9, 0, "Tipos de Divuz:", "Tipos de Viga", "Tipos de Divuz"},
    {Spread12, 1, "Acotamiento a la Izquierda LIqz:", "Entre el Valor",
     "Acotamientos para Marbelo"},
    {Spread12, 2, "Acotamiento a la Derecha LDer:", "Entre el Valor",
     "Acotamientos para Marbelo"},
    {Spread12, 3, "Altura de la Viga H:", "Entre el Valor", "Acotamientos para Marbelo"},
};

const Relleno* RellenoDe(GridEditor grid, int columna1, int columna2) {
  for (const Relleno& r : kRellenos)
    if (r.grid == grid && (r.columna == 0 || (columna1 == r.columna && columna2 == r.columna)))
      return &r;
  return nullptr;
}

// Grids with a block action allow every kind of block while they have the focus.
bool ConBloques(GridEditor grid) {
  switch (grid) {
    case Spread2: case Spread3: case Spread5: case Spread7: case Spread9: case Spread10:
    case Spread12: return true;
    default: return false;
  }
}

const QColor kColorMarcado(0xFF, 0xEC, 0xB9);  // 0xB9ECFF

// The title of a joint number's refusal, by grid (Spread3, Spread4, Spread5, Spread11).
const char* TituloJunta(GridEditor grid) {
  switch (grid) {
    case Spread3: return "Juntas Desplazadas";
    case Spread4: return "Juntas Totalmente restringidas";
    case Spread5: return "Juntas con Resortes";
    case Spread11: return "Acciones Nodales";
    default: return "";
  }
}

}  // namespace

void VigaDatos::ConecteEdicion() {
  for (int k = Long1; k <= Long7; ++k) {
    const auto n = CampoConteo(k);
    QorLong* campo = longs_[size_t(n)];
    connect(campo, &QorNumero::Change, this, [this, n] { Long_Change(n); });
    connect(campo, &QorNumero::KeyDown, this, [this, n](int tecla) { Long_KeyDown(n, tecla); });
    if (n == Long6) continue;  // the steel type count applies on Enter alone
    connect(campo, &QorNumero::Validate, this, [this, n](bool&) { Long_Validate(n); });
    connect(campo, &QorNumero::LostFocus, this, [this, n] { Long_Validate(n); });
  }
  for (int k = Spread1; k <= Spread12; ++k) {
    const auto n = GridEditor(k);
    Grid* g = spreads_[size_t(n)];
    connect(g, &Grid::Change, this, [this, n](int c, int f) { Spread_Change(n, c, f); });
    connect(g, &Grid::BlockSelected, this,
            [this, n](int c1, int f1, int c2, int f2) { Spread_BlockSelected(n, c1, f1, c2, f2); });
    connect(g, &Grid::GotFocus, this, [this, n] { Spread_GotFocus(n); });
    connect(g, &Grid::LostFocus, this, [this, n] { Spread_LostFocus(n); });
  }
  connect(spreads_[Spread10], &Grid::ButtonClicked, this,
          [this](int c, int f, bool) { Spread10_ButtonClicked(c, f); });
  connect(Boton("SSCommand1"), &QPushButton::clicked, this, &VigaDatos::SSCommand1_Click);
  connect(Boton("SSCommand2"), &QPushButton::clicked, this, &VigaDatos::SSCommand2_Click);
  for (int k = 1; k <= 4; ++k)
    connect(Boton(QStringLiteral("ButtonP%1").arg(k).toLatin1().constData()),
            &QPushButton::clicked, this, [this, k] { ButtonP_Click(k); });
  connect(double1_, &QorNumero::Change, this, &VigaDatos::Double1_Change);
  connect(double1_, &QorNumero::KeyDown, this, [this](int tecla) { Double1_KeyDown(tecla); });
  connect(double1_, &QorNumero::Validate, this, [this](bool&) { Double1_Validate(); });
  connect(double1_, &QorNumero::LostFocus, this, &VigaDatos::Double1_Validate);
  for (int n = 1; n <= 2; ++n)
    connect(options_[size_t(n)], &QorOption::Click, this, [this, n] { Option_Click(n); });
  connect(buttonE_, &QPushButton::clicked, this, &VigaDatos::ButtonE_Click);
  connect(Boton("TxButton5"), &QPushButton::clicked, this, &VigaDatos::TxButton5_Click);
}

void VigaDatos::AvisoRechazo(const QString& texto, const QString& titulo) {
  sesion_.Dialogos->Mensaje(texto, BotonesMensaje::Aceptar, IconoMensaje::Exclamacion, titulo);
}

// A cell the user changed: its text, checked as its column asks, goes to the
// model field of its row. Only rows of the model's lists are written.
void VigaDatos::Spread_Change(GridEditor n, int columna, int fila) {
  ModeloViga& m = sesion_.Viga;
  const ColumnaModelo* c = ColumnaDe(n, columna);
  if (!c || !EnLista(m, *c, fila)) return;
  Grid& g = *spreads_[size_t(n)];
  if (c->clase == Celda::Texto) {
    *Campo(m, c->texto, n, fila) = RecorteBlancos(g.Texto(columna, fila)).toStdString();
    if (n == Spread1) RotuleTramos();
  } else {
    // An emptied cell counts 0 and shows it; its column's check follows.
    const std::optional<double> leido = g.Numero(columna, fila);
    double v = leido.value_or(0);
    if (!leido) g.FijarNumero(columna, fila, 0);
    auto restaure = [&](double valor) {
      g.FijarNumero(columna, fila, valor);
      v = valor;
    };
    switch (c->clase) {
      case Celda::Junta:
        if (v > m.NT + 1) {
          AvisoRechazo("El Número de la Junta no puede ser mayor que " + QString::number(m.NT + 1) +
                           "    ",
                       TituloJunta(n));
          restaure(Actual(m, *c, fila));
          if (n != Spread5) return;
        }
        break;
      case Celda::Apoyo:
        if (v < 1 || v > 4) {
          sesion_.Dialogos->Pitido();
          restaure(1);  // "Apoyo Fijo"
        }
        break;
      case Celda::Rigidez:
        if (!leido) {  // stiffnesses are not drawn
          Escriba(m, *c, fila, 0);
          VigaModificada = true;
          return;
        }
        break;
      case Celda::Tipo:
        if (v > m.NumTiposDivuz) {
          restaure(m.NumTiposDivuz);
        } else if (v < 1) {
          sesion_.Dialogos->Pitido();
          restaure(Actual(m, *c, fila));
        }
        break;
      default: break;
    }
    Escriba(m, *c, fila, v);
  }
  // Marked before the redraw: a beam the sketch cannot draw is still edited.
  VigaModificada = true;
  if (n == Spread3) CalculeCoordenadasJuntas(m, sesion_.Vista);
  if (n != Spread12) DibujeBoceto();  // support dimensions are not drawn
}

// Every span row of the per-span grids names its two axes.
void VigaDatos::RotuleTramos() {
  const ModeloViga& m = sesion_.Viga;
  for (GridEditor n : {Spread2, Spread7, Spread9, Spread10}) {
    Grid& g = *spreads_[size_t(n)];
    const int tramos = std::min<int>(g.Filas(), m.NT);
    for (int i = 1; i <= tramos; ++i) g.FijarTexto(0, i, EtiquetaTramo(m, i));
  }
}

// One value for a block of rows, asked in an input box; the tick list ticks them.
void VigaDatos::Spread_BlockSelected(GridEditor n, int columna1, int fila1, int columna2, int fila2) {
  Grid& g = *spreads_[size_t(n)];
  ModeloViga& m = sesion_.Viga;
  const int filasModelo = std::min(g.Filas(), FilasModelo(m, n));
  const bool todas = fila1 == -1 || fila2 == -1;
  const int desde = todas ? 1 : std::max(fila1, 1);
  const int hasta = todas ? filasModelo : std::min(fila2, filasModelo);
  if (n == Spread10) {
    for (int i = desde; i <= hasta; ++i) MarqueTramo(i, true);
    DibujeBoceto();
    return g.LimpiarSeleccion();
  }
  const Relleno* r = RellenoDe(n, columna1, columna2);
  if (!r) return g.LimpiarSeleccion();
  const int columna = r->columna == 0 ? 1 : r->columna;
  sesion_.MensajeTexto = QString(5, u'\n') + QString::fromUtf8(r->pregunta);
  const QString respuesta = RecorteBlancos(
      sesion_.Dialogos->Entrada(sesion_.MensajeTexto, QString::fromUtf8(r->titulo), "0")
          .value_or(QString()));
  if (respuesta.isEmpty()) return g.LimpiarSeleccion();
  const std::optional<double> leido =
      NumeroEntrada(respuesta, sesion_.SeparadorDecimal, sesion_.SeparadorMiles);
  if (!leido) {
    AvisoRechazo(QStringLiteral("Debe Introducir un Número...    "), QString::fromUtf8(r->rechazo));
    return g.LimpiarSeleccion();
  }
  double v = *leido;
  const ColumnaModelo& c = *ColumnaDe(n, columna);
  if (c.clase == Celda::Tipo) {
    // Compared before any narrowing: a type is a whole number from 1 to the count.
    v = std::nearbyint(v);
    if (v < 1) return;
    if (v > m.NumTiposDivuz) {
      AvisoRechazo("El Tipo de Viga no puede ser mayor que " + QString::number(m.NumTiposDivuz) +
                       "      ",
                   "Tipos de Viga");
      return g.LimpiarSeleccion();
    }
  } else {
    const FormatoCelda& f = g.Formato(columna, desde);
    if (v < f.minimo || v > f.maximo) {
      AvisoRechazo("El Valor debe estar entre " + TextoNumeroCelda(f.minimo, f) + " y " +
                       TextoNumeroCelda(f.maximo, f) + "    ",
                   QString::fromUtf8(r->rechazo));
      return g.LimpiarSeleccion();
    }
  }
  for (int i = desde; i <= hasta; ++i) {
    Escriba(m, c, i, v);
    g.FijarNumero(columna, i, v);
  }
  VigaModificada = true;
  if (n != Spread12) DibujeBoceto();
  g.LimpiarSeleccion();
}

void VigaDatos::Spread_GotFocus(GridEditor n) {
  Grid& g = *spreads_[size_t(n)];
  g.FijarModo(Grid::ModoNormal);
  g.FijarOpcionesBloque(ConBloques(n) ? Grid::BloqueColumnas | Grid::BloqueFilas |
                                            Grid::BloqueCeldas | Grid::BloqueTodo
                                      : Grid::BloqueNinguno);
}

void VigaDatos::Spread_LostFocus(GridEditor n) { spreads_[size_t(n)]->FijarModo(Grid::ModoSoloLectura); }

// The tick of span `tramo` in the list and in the model, which the sketch shows.
void VigaDatos::MarqueTramo(int tramo, bool marcado) {
  spreads_[Spread10]->FijarTexto(1, tramo, marcado ? "1" : "0");
  sesion_.Viga.TramoMarcado[size_t(tramo)] = marcado;
}

void VigaDatos::Spread10_ButtonClicked(int columna, int fila) {
  ModeloViga& m = sesion_.Viga;
  if (columna != 1 || fila < 1 || fila > FilasModelo(m, Spread10)) return;
  Grid& g = *spreads_[Spread10];
  const bool marcado = g.Texto(1, fila) == u"1";
  m.TramoMarcado[size_t(fila)] = marcado;
  g.FijarColorFondo(1, fila, 1, fila, marcado ? kColorMarcado : QColor(Qt::white));
  DibujeBoceto();
}

void VigaDatos::SSCommand1_Click() {
  const int tramos = std::min<int>(spreads_[Spread10]->Filas(), sesion_.Viga.NT);
  if (tramos <= 0) return;
  for (int i = 1; i <= tramos; ++i) MarqueTramo(i, true);
  DibujeBoceto();
}

void VigaDatos::SSCommand2_Click() {
  const int tramos = std::min<int>(spreads_[Spread10]->Filas(), sesion_.Viga.NT);
  if (tramos <= 0) return;
  for (int i = 1; i <= tramos; ++i) MarqueTramo(i, false);
  DibujeBoceto();  // a redraw starts from a cleared picture
}

// Support kind `tipo` into the active restrained-joint row; the next row becomes
// active, so a run of buttons fills the rows downwards.
void VigaDatos::ButtonP_Click(int tipo) {
  Grid& g = *spreads_[Spread4];
  ModeloViga& m = sesion_.Viga;
  const int r = g.FilaActiva();
  int16_t* apoyo = Campo(m, &ModeloViga::Apoyo, Spread4, r);
  if (!apoyo || r > g.Filas()) return;
  g.FijarNumero(2, r, tipo);
  *apoyo = int16_t(tipo);
  VigaModificada = true;
  if (r < g.Filas()) g.FijarCeldaActiva(2, r + 1);
  DibujeBoceto();
  g.FijarCeldaActiva(2, g.FilaActiva());
  g.setFocus(Qt::OtherFocusReason);
}

void VigaDatos::Option_Click(int n) {
  sesion_.Viga.OpcionConcreto = n == 1 ? 0 : 1;
  if (Cargando()) return;
  VigaModificada = true;
  DibujeBoceto();
}

void VigaDatos::ButtonE_Click() {
  sesion_.MensajeTexto = QStringLiteral(
      "Eliminar todas las Cargas en la Viga!        \nEsta Usted Seguro?        \n");
  sesion_.RespuestaMensaje = sesion_.Dialogos->Mensaje(
      sesion_.MensajeTexto, BotonesMensaje::SiNo, IconoMensaje::Ninguno, "Cargas en los Tramos", 2);
  if (sesion_.RespuestaMensaje == RespuestaSi) {
    EliminarCargasTramos(sesion_.Viga);
    VigaModificada = true;
    SSCommand2_Click();
    DibujeBoceto();
  }
  picture1_->setFocus(Qt::OtherFocusReason);
}

int VigaDatos::FilaTipoAcero() {
  Grid& g = *spreads_[Spread8];
  const int tipos = std::min<int>(g.Filas(), sesion_.Viga.NumTiposDivuz);
  const int fila = g.FilaActiva();
  if (fila >= 1 && fila <= tipos) return fila;
  g.FijarCeldaActiva(1, 1);
  return 1;
}

// "Perfiles": the catalogs' picker on the active steel type; a captured section
// is drawn and marks the beam modified.
void VigaDatos::TxButton5_Click() {
  FilaTipoAcero();
  sesion_.DialogoAceptado = false;
  ContextoComando contexto{sesion_, this};
  if (!sesion_.Comandos.Ejecutar(ComandoSelectorPerfiles, contexto)) return;
  if (!sesion_.DialogoAceptado) return;
  VigaModificada = true;
  DibujeBoceto();
}
