// The project window's commands: its tool bar and pop-up, and the command buttons
// of its bottom panel, each run through the window's command table. A command whose
// window is written in a library above the shell (edit, create, copy, report, CAD
// export) has its handler registered on the session; without one it stays disabled.
#include <QAction>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QToolBar>

#include "ControlesQor.h"
#include "CuadriculaFondo.h"
#include "DivuzProyecto.h"
#include "EliminarViga.h"
#include "Herramientas.h"
#include "InformeFalla.h"
#include "RenombrarVigaSeleccionada.h"
#include "Sesion.h"

namespace {

// One row per tool: the id names both the command in the table and the action in
// BarraHerramientas. A presionable tool toggles, and its handler reads the pressed state
// (ID_Cuadricula, ID_PanRealtime). An empty glifo leaves the tool with no drawn picture.
struct HerramientaDivuz {
  const char* id;
  const char* titulo;
  const char* ayuda;
  bool presionable;
  const char* glifo;  // drawn as the tool's picture
};

// Order here is the order of registration and of creation; placement on the tool bar and in the
// pop-up is listed separately in CreeHerramientas. ID_Pantalla becomes a tool but not a command,
// and ID_Marbelo gets no handler of its own in CreeComandos.
const HerramientaDivuz kHerramientas[] = {
    {"ID_Abrir", "Abrir", " Abrir un Proyecto Existente ", false, ""},
    {"ID_Cuadricula", "Colocar Cuadrícula de Fondo", " Colocar Cuadrícula de Fondo ", true, "#"},
    {"ID_ZoomIN", "Zoom In", " Zoom In ", false, "+"},
    {"ID_ZoomOut", "Zoom Out", " Zoom Out ", false, "−"},
    {"ID_ZoomExtents", "Zoom Extents", " Zoom Extents ", false, "[ ]"},
    {"ID_PanRealtime", "Pan Realtime", " Pan Realtime ", true, "✥"},
    {"ID_Aumentar", "Aumentar las Divisiones", " Aumentar las Divisiones del Cálculo ", false,
     "D+"},
    {"ID_Disminuir", "Disminuir las Divisiones", " Disminuir las Divisiones ", false, "D−"},
    {"ID_LetraMenos", "Disminuir el Tamaño de las Solicitaciones",
     " Disminuir el Tamaño (Solicitaciones ) ", false, "a"},
    {"ID_LetraMas", "Aumetar el Tamaño de las Solicitaciones",
     " Aumetar el Tamaño (Solicitaciones) ", false, "A"},
    {"ID_LetraR", "Reestablecer el Tamaño de las Solicitaciones",
     " Reestablecer el Tamaño (Solicitaciones) ", false, "Aa"},
    {"ID_Pantalla", "Pantalla", "", false, ""},
    {"ID_Editar", "Editar la Viga Seleccionada...", " Editar la Viga Seleccionada ", false, ""},
    {"ID_Marbelo", "Exportar a Marbelo 8.0...", " Exportar a Marbelo 8.0 ", false, ""},
};

// The command buttons of the bottom panel, by name.
struct BotonComando {
  const char* nombre;
  const char* titulo;
  const char* ayuda;
};
// TxButton15 and QorButton1 share the title "Exportar" and get no handler in CreeComandos. Only
// TxButton2 has help text here, so CreeBotones gives no tooltip to the rest.
const BotonComando kBotones[] = {
    {"TxButton3", "Crear", ""},      {"TxButton19", "Editar", ""},
    {"TxButton20", "Anexar", ""},    {"TxButton21", "Renombrar", ""},
    {"TxButton22", "Eliminar", ""},  {"TxButton15", "Exportar", ""},
    {"QorButton1", "Exportar", ""},  {"TxButton2", "Retorno", " Retorno "},
};

// Draws the text centred in bold dark blue on a transparent 24x24 picture. Texts longer than two
// characters drop to 10-pixel letters to fit: "[ ]" (3 characters) gets 10, "D+" (2) gets 14.
QIcon Glifo(const QString& texto, const QFont& base) {
  QPixmap imagen(24, 24);
  imagen.fill(Qt::transparent);
  QPainter p(&imagen);
  QFont letra = base;
  letra.setBold(true);
  letra.setPixelSize(texto.size() > 2 ? 10 : 14);
  p.setFont(letra);
  p.setPen(QColor(0x1F, 0x3F, 0x7F));
  p.drawText(imagen.rect(), Qt::AlignCenter, texto);
  return QIcon(imagen);
}

}  // namespace

// Every tool and button id is registered without a handler first, and handlers are attached after.
// So an id left out of the assignments below stays in the table with no handler.
void DivuzProyecto::CreeComandos() {
  for (const HerramientaDivuz& h : kHerramientas)
    if (QString(h.id) != "ID_Pantalla")  // the pop-up menu, not a command
      comandos_.Registrar({h.id, QString::fromUtf8(h.titulo), QString::fromUtf8(h.ayuda), {}, {}});
  for (const BotonComando& b : kBotones)
    comandos_.Registrar({b.nombre, QString::fromUtf8(b.titulo), QString::fromUtf8(b.ayuda), {}, {}});
  // Handlers that need no enabled check; the loop below wraps each one so that it ignores the
  // command context.
  const std::pair<const char*, std::function<void()>> propias[] = {
      {"ID_Abrir", [this] { AbrirProyecto(); }},
      {"ID_Cuadricula",
       [this] { CuadriculaFondo(sesion_, menu1_->Presionada("ID_Cuadricula"), *this); }},
      {"ID_ZoomIN", [this] { EjecuteZoomIn(); }},
      {"ID_ZoomOut", [this] { EjecuteZoomOut(); }},
      {"ID_ZoomExtents", [this] { EjecuteZoomExtents(); }},
      {"ID_PanRealtime", [this] { EjecutePanRealtime(); }},
      {"ID_Aumentar", [this] { CambieDivisiones("ID_Aumentar"); }},
      {"ID_Disminuir", [this] { CambieDivisiones("ID_Disminuir"); }},
      {"ID_LetraMenos", [this] { CambieDivisiones("ID_LetraMenos"); }},
      {"ID_LetraMas", [this] { CambieDivisiones("ID_LetraMas"); }},
      {"ID_LetraR", [this] { CambieDivisiones("ID_LetraR"); }},
      {"TxButton21", [this] { ComandoRenombrar(sesion_, *this, this); }},
      {"TxButton22", [this] { EliminarVigaSeleccionada(sesion_, *this); }},
      {"TxButton2", [this] { TxButton2_Click(); }},
      {"TxButton20", [this] { TxButton20_Click(); }},
  };
  for (const auto& [id, accion] : propias)
    comandos_.Asignar(id, [accion](ContextoComando&) { accion(); });
  // New and edit open the beam editor: available once the program registered it.
  const auto conEditor = [this](const ContextoComando& c) {
    return sesion_.Comandos.Habilitado("VigaDatos", c);
  };
  // TxButton3, TxButton19 and ID_Editar carry the check conEditor, so they follow the enabled
  // state of the session's VigaDatos in the same context. TxButton19 and ID_Editar share one
  // handler.
  comandos_.Asignar("TxButton3", [this](ContextoComando&) { TxButton3_Click(); }, conEditor);
  for (const char* id : {"TxButton19", "ID_Editar"})
    comandos_.Asignar(id, [this](ContextoComando&) { TxButton19_Click(); }, conEditor);
  comandos_.Completar(sesion_.Comandos);
}

// toolBar1_ must already exist before this runs, as it is used directly. ID_Abrir takes the
// style's standard open icon, tools with a glyph get a drawn one, and ID_Pantalla, ID_Editar and
// ID_Marbelo get none.
void DivuzProyecto::CreeHerramientas() {
  menu1_ = new BarraHerramientas(this);
  for (const HerramientaDivuz& h : kHerramientas) {
    QAction* a = menu1_->Agregar(h.id, QString::fromUtf8(h.titulo), QString::fromUtf8(h.ayuda),
                                 h.presionable);
    if (QString(h.id) == "ID_Abrir") a->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    else if (*h.glifo) a->setIcon(Glifo(QString::fromUtf8(h.glifo), font()));
  }
  toolBar1_->setToolButtonStyle(Qt::ToolButtonIconOnly);
  menu1_->Colocar(toolBar1_, {"ID_Abrir", "", "ID_Cuadricula", "", "ID_ZoomIN", "ID_ZoomOut", "",
                              "ID_ZoomExtents", "", "ID_PanRealtime", "", "ID_Aumentar",
                              "ID_Disminuir", "", "ID_LetraMenos", "ID_LetraMas", "ID_LetraR",
                              "ID_Pantalla"});
  // The pop-up carries the same object name as the ID_Pantalla tool. It repeats the zoom and pan
  // tools, so one id can appear in both places.
  pantalla_ = new QMenu("Pantalla", this);
  pantalla_->setObjectName("ID_Pantalla");
  menu1_->Colocar(pantalla_, {"ID_Editar", "", "ID_Marbelo", "", "ID_ZoomIN", "ID_ZoomOut", "",
                              "ID_PanRealtime", "", "ID_ZoomExtents"});
  // Menu1_ToolClick drops clicks while cargando_ is set.
  connect(menu1_, &BarraHerramientas::ToolClick, this, &DivuzProyecto::Menu1_ToolClick);
  // Needs menu1_ set above, since ActualiceComandos asks it for each command's tool.
  ActualiceComandos();
}

// The buttons of the bottom panel, from the table.
void DivuzProyecto::CreeBotones(QHBoxLayout* fila) {
  for (const BotonComando& b : kBotones) {
    auto* boton = new QorButton(panel1_, QString::fromUtf8(b.titulo));
    // The object name equals the command id; ActualiceComandos finds the button by that name when
    // the id is not a tool.
    boton->setObjectName(b.nombre);
    // Keeps the button from acting as the dialog's default, so Enter in the window does not press
    // it.
    boton->setAutoDefault(false);
    if (*b.ayuda) boton->setToolTip(QString::fromUtf8(b.ayuda));
    const QString id = b.nombre;
    // The id is captured by value, so each button runs its own command.
    connect(boton, &QPushButton::clicked, this, [this, id] { EjecuteComando(id); });
    fila->addWidget(boton);
  }
}

ContextoComando DivuzProyecto::Contexto() { return {sesion_, this, this}; }

void DivuzProyecto::Menu1_ToolClick(const QString& id) {
  if (!cargando_) EjecuteComando(id);
}

void DivuzProyecto::EjecuteComando(const QString& id) {
  sesion_.Acciones.Nueva();
  ContextoComando contexto = Contexto();
  comandos_.Ejecutar(id, contexto);
  // Enabled states are recomputed after every command, since a command can change what others
  // depend on, such as the beam editor's availability.
  ActualiceComandos();
}

// The table decides the enabled state of a command without a handler (disabled) and
// of one with a check; the window keeps that of the rest (the tab's tools).
void DivuzProyecto::ActualiceComandos() {
  const ContextoComando contexto = Contexto();
  for (const Comando& c : comandos_.Todos()) {
    // For example, ID_ZoomIN has a handler and no check, so it is skipped. TxButton3 has
    // conEditor, so the table decides its state.
    if (c.accion && !c.habilitado) continue;
    const bool habilitado = comandos_.Habilitado(c.id, contexto);
    // An id that is neither a tool nor a named button is left untouched.
    if (menu1_->Herramienta(c.id)) menu1_->Habilitar(c.id, habilitado);
    else if (QorButton* boton = Boton(c.id.toUtf8().constData())) boton->setEnabled(habilitado);
  }
}
