/*
 * Implements the steel-section picker dialog. Building it runs Form_Load, which sets up the grid,
 * lists the seven arrangements and shows the session's last listing, reading the file again only
 * when RevisarListado finds it changed. Clicking an arrangement, or Tablas, asks for a catalog
 * file and lists it. A failure or a cancel reselects arregloAnterior_, with arregloRestaurado_
 * telling the click handler that this happened. Capturing writes the designation, area and inertia
 * into both spread8_ and sesion_.Viga for beam type N, then sets DialogoAceptado and closes.
 * AbrirSelectorPerfiles reads DialogoAceptado after exec.
 */
#include "DivuzMetalicas.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScreen>
#include <QVBoxLayout>
#include <functional>

#include "CeldaNumerica.h"
#include "ControlesQor.h"
#include "ErrorQor.h"
#include "Grid.h"
#include "ImagenesPerfiles.h"
#include "Puntero.h"
#include "QorToolTip.h"
#include "Sesion.h"
#include "ServicioDialogos.h"
#include "Texto.h"

namespace {

// Used both as the window title and as the title of the read-failure message.
const QString Titulo = "Base de Datos de Perfiles Metálicos";
// The catalog manager, as the main window's menu names it.
const QString ComandoGestorPerfiles = "ID_BaseDatos_Perfiles";


}  // namespace

DivuzMetalicas::DivuzMetalicas(Sesion& sesion, Grid& spread8, QWidget* padre)
    : VentanaDesmontable(padre), sesion_(sesion), spread8_(spread8) {
  setObjectName("DivuzMetalicas");
  setWindowTitle(Titulo);
  auto* marco = new QVBoxLayout(this);
  txFrame1_ = new QorFrame(this, "Tipos de Divuz del Proyecto:");
  txFrame1_->setObjectName("TxFrame1");
  marco->addWidget(txFrame1_);
  auto* dentro = new QHBoxLayout(txFrame1_);
  fpList1_ = new QListWidget(txFrame1_);
  fpList1_->setObjectName("fpList1");
  fpList1_->setIconSize(QSize(24, 18));
  fpList1_->setFixedWidth(230);
  dentro->addWidget(fpList1_);
  auto* derecha = new QVBoxLayout;
  dentro->addLayout(derecha, 1);
  spread1_ = new Grid(txFrame1_);
  spread1_->setObjectName("Spread1");
  derecha->addWidget(spread1_, 1);
  panel1_ = new QorPanel(txFrame1_);
  panel1_->setObjectName("Panel1");
  auto* botones = new QHBoxLayout(panel1_);
  txButton1_ = NuevoBotonQor(panel1_, "TxButton1", {}, {}, " Retorno ");
  txButton1_->setIcon(IconoRetorno());
  txButton2_ = NuevoBotonQor(panel1_, "TxButton2", "Tablas", "Abrir Tabla",
                     "Abrir una tabla de perfiles existente. ");
  txButton4_ = NuevoBotonQor(panel1_, "TxButton4", "Capturar", "Capturar Perfil",
                     "Capturar el perfil seleccionado. ");
  txButton6_ = NuevoBotonQor(panel1_, "TxButton6", "Editar", "Editar Perfil",
                     "Crear o Editar tabla de perfiles metálicos. ");
  for (QorButton* b : {txButton1_, txButton2_, txButton4_, txButton6_}) botones->addWidget(b);
  derecha->addWidget(panel1_, 0, Qt::AlignHCenter);
  tip1_ = new QorToolTip(this);

  connect(txButton1_, &QPushButton::clicked, this, [this] { TxButton1_Click(); });
  connect(txButton2_, &QPushButton::clicked, this, [this] { TxButton2_Click(); });
  connect(txButton4_, &QPushButton::clicked, this, [this] { TxButton4_Click(); });
  connect(txButton6_, &QPushButton::clicked, this, [this] { TxButton6_Click(); });
  connect(fpList1_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { fpList1_ItemClick(fpList1_->row(item) + 1); });
  connect(spread1_, &Grid::DblClick, this, [this](int, int) {
    // A double-click captures only when something is listed.
    if (spread1_->Filas() > 0) TxButton4_Click();
  });
  // The listing is shown only: its cells never take typing, whatever the focus.
  connect(spread1_, &Grid::GotFocus, this, [this] { spread1_->FijarOpcionesBloque(Grid::BloqueNinguno); });
  Form_Load();
}

void DivuzMetalicas::Form_Load() {
  PrepararToolTips(*this, *tip1_, sesion_.ToolTip);
  // The frame names the beam type being served, which is the editor grid's active row.
  txFrame1_->FijarCaption("Seleccione el Perfil de la Viga Tipo: " +
                          QString::number(spread8_.FilaActiva()));
  ConfigurarPantalla();
  ColoquePantalla();
  ContextoComando contexto{sesion_, this};
  // The editor button is enabled only when the session's command table enables the catalog manager
  // command.
  txButton6_->setEnabled(sesion_.Comandos.Habilitado(ComandoGestorPerfiles, contexto));
  // Cleared here, so the flag is set only by a capture made during this opening.
  sesion_.DialogoAceptado = false;
  // Taken after ColoquePantalla has selected the session's arrangement, so that arrangement is the
  // one to fall back to.
  arregloAnterior_ = ArregloSeleccionado();
  const QScreen* pantalla = QGuiApplication::primaryScreen();
  // The height is 90% of the primary screen's available height, for example 1040 → 936 pixels;
  // without a screen it is 600.
  resize(760, pantalla ? int(pantalla->availableGeometry().height() * 0.9) : 600);
  PunteroPantalla(Puntero::Normal);
}

void DivuzMetalicas::ConfigurarPantalla() {
  Grid& g = *spread1_;
  g.FijarModo(Grid::ModoSoloLectura);
  g.FijarColumnas(3);
  g.FijarFilasEncabezado(2);
  g.FijarFilas(0);
  const char* titulos[] = {"Designación", "Area", "Inercia"};
  const char* unidades[] = {"", "cm2", "cm4"};
  for (int c = 1; c <= 3; ++c) {
    g.FijarTextoEncabezado(c, 1, titulos[c - 1]);
    g.FijarTextoEncabezado(c, 2, unidades[c - 1]);
  }
  g.UnirEncabezado(0, 1, 1, 2);
  FormatoCeldaNumerica(g, 2, -1, 3, -1, 2, 1, false, sesion_.SeparadorDecimal,
                       sesion_.SeparadorMiles);
  g.FijarAltoFila(-1, 18);
  g.FijarAltoEncabezado(1, 15);
  g.FijarAltoEncabezado(2, 15);
  g.FijarAnchoColumna(1, 24);
  g.FijarAnchoColumna(2, 12);
  g.FijarAnchoColumna(3, 12);
  fpList1_->setViewMode(QListView::ListMode);
}

void DivuzMetalicas::ColoquePantalla() {
  // Arrangement n becomes list row n − 1.
  for (int n = 1; n <= NumArreglos; ++n)
    fpList1_->addItem(new QListWidgetItem(QIcon(ImagenArreglo(n)), Arreglo(n).texto));
  CatalogoPerfiles& cat = sesion_;
  // An ArregloPerfil of 0 means no arrangement has been chosen yet, so the list starts on the
  // first one.
  if (cat.ArregloPerfil == 0) cat.ArregloPerfil = 1;
  RevisarListado();
  // Shows the session's listing even when RevisarListado found nothing to re-read.
  MuestreLista();
  SeleccioneArreglo(cat.ArregloPerfil);
}

void DivuzMetalicas::MuestreLista() {
  const auto& lista = sesion_.ListaPerfiles;
  Grid& g = *spread1_;
  // Redrawing is held off while every row is filled, then restored.
  g.FijarRedibujo(false);
  g.FijarFilas(int(lista.size()));
  for (int i = 1; i <= int(lista.size()); ++i) {
    const PerfilListado& p = lista[i - 1];
    g.FijarTexto(1, i, p.Nombre);
    g.FijarNumero(2, i, p.Area);
    g.FijarNumero(3, i, p.Inercia);
  }
  g.FijarRedibujo(true);
}

bool DivuzMetalicas::ListeCatalogo(const QString& ruta, int arreglo) {
  CatalogoPerfiles& cat = sesion_;
  try {
    // The session's listing is replaced only after the read succeeds, so a failed read leaves the
    // previous listing and the grid as they were.
    FijeListaPerfiles(cat, ruta, arreglo, LeaListaPerfiles(cat, ruta, arreglo));
    MuestreLista();
    return true;
  } catch (const ErrorQor& e) {
    PunteroPantalla(Puntero::Normal);
    sesion_.Dialogos->Mensaje("No se pudo leer la tabla de perfiles: " + QFileInfo(ruta).fileName() +
                                  "      \n" + QString::fromStdString(e.Descripcion()),
                              BotonesMensaje::Aceptar, IconoMensaje::Exclamacion, Titulo);
    return false;
  }
}

void DivuzMetalicas::RevisarListado() {
  CatalogoPerfiles& cat = sesion_;
  if (!ListadoCambiado(cat)) return;
  const QString ruta = cat.ArchivoListado;
  if (ListeCatalogo(ruta, cat.ArregloPerfil)) return;
  // When the changed file no longer reads, the listing is emptied. The path is then cleared so the
  // emptied listing is not checked again.
  FijeListaPerfiles(cat, ruta, cat.ArregloPerfil, {});
  cat.ArchivoListado.clear();  // nothing listed any more to watch
  MuestreLista();
}

void DivuzMetalicas::SeleccioneArreglo(int arreglo) {
  // A programmatic row change does not emit itemClicked, so reselecting does not open the file
  // dialog again.
  fpList1_->setCurrentRow(arreglo - 1);
}

int DivuzMetalicas::ArregloSeleccionado() const { return fpList1_->currentRow() + 1; }

void DivuzMetalicas::TxButton2_Click() {
  const int arreglo = ArregloSeleccionado();
  const QString ruta = sesion_.Dialogos->AbrirArchivo(
      PeticionArchivo{"Crear Tabla de Perfiles Metálicos", sesion_.CarpetaPerfiles, {},
                      FiltroArreglo(arreglo)});
  // Set again only on the failure path, so fpList1_ItemClick can tell a reverted selection from an
  // accepted one.
  arregloRestaurado_ = false;
  if (ruta.isEmpty() || !ListeCatalogo(ruta, arreglo)) {
    SeleccioneArreglo(arregloAnterior_);
    PunteroPantalla(Puntero::Normal);
    arregloRestaurado_ = true;
    return;
  }
  spread1_->setFocus();
}

void DivuzMetalicas::fpList1_ItemClick(int arreglo) {
  // With the list empty there is no arrangement to act on.
  if (fpList1_->count() == 0) return;
  TxButton2_Click();
  // For example, from arrangement 2 a click on 5 that is cancelled reselects 2 and keeps
  // arregloAnterior_ at 2; a successful read makes it 5.
  if (!arregloRestaurado_) arregloAnterior_ = arreglo;
  arregloRestaurado_ = false;
}

void DivuzMetalicas::TxButton4_Click() {
  ServicioDialogos& dialogos = *sesion_.Dialogos;
  ModeloViga& viga = sesion_.Viga;
  const int n = spread8_.FilaActiva();
  // Only a listed section goes to an existing beam type.
  if (spread1_->Filas() == 0 || n < 1 || n > viga.NumTiposDivuz) return dialogos.Pitido();
  Grid& g = *spread1_;
  // When the grid has no active row, row 1 is taken.
  const int fila = std::max(1, g.FilaActiva());
  const QString designacion = g.Texto(1, fila);
  sesion_.MensajeTexto = "Designación: " + designacion + "    \n" +
                         "Capturar este Perfil como la Viga Tipo: " + QString::number(n) +
                         "?       \n";
  sesion_.RespuestaMensaje = dialogos.Mensaje(sesion_.MensajeTexto, BotonesMensaje::SiNo,
                                              IconoMensaje::Pregunta,
                                              "Capturar Sección de Perfil Metálico", 1);
  if (sesion_.RespuestaMensaje != RespuestaSi) {
    g.setFocus();
    return;
  }
  // The values as the cells show them, two decimals and already doubled.
  const double area = g.Numero(2, fila).value_or(0);
  const double inercia = g.Numero(3, fila).value_or(0);
  // Each value goes both to spread8_'s row n and to the beam model. Area goes into B1[n] and
  // inertia into T1[n]. The model's designation is trimmed of blanks, while the cell keeps it as
  // listed.
  spread8_.FijarTexto(1, n, designacion);
  viga.Designacion[n] = RecorteBlancos(designacion).toStdString();
  spread8_.FijarNumero(2, n, area);
  viga.B1[n] = area;
  spread8_.FijarNumero(3, n, inercia);
  viga.T1[n] = inercia;
  sesion_.DialogoAceptado = true;
  close();
}

void DivuzMetalicas::TxButton6_Click() {
  ContextoComando contexto{sesion_, this};
  sesion_.Comandos.Ejecutar(ComandoGestorPerfiles, contexto);
  // The manager may have rewritten the listed catalog, so it is checked again on return.
  RevisarListado();
}

void DivuzMetalicas::TxButton1_Click() { close(); }

void AbrirSelectorPerfiles(Sesion& sesion, Grid& spread8, const std::function<void()>& redibujar,
                           bool& vigaModificada, QWidget* padre) {
  PunteroEspera espera;  // while the picker loads (its load puts the arrow back), and none after
  spread8.FijarModo(Grid::ModoNormal);
  // The dialog runs modally; Unica keeps a single instance, built with this session and grid.
  DivuzMetalicas::Unica().Instancia(sesion, spread8, padre).exec();
  DivuzMetalicas::Unica().Descargar();  // unloaded now, so the next opening loads afresh
  // DialogoAceptado is true only when a section was captured during this run.
  if (sesion.DialogoAceptado) {
    redibujar();
    vigaModificada = true;
  }
  spread8.setFocus();
}

void RegistrarSelectorPerfiles(TablaComandos& comandos) {
  comandos.Asignar("SelectorPerfiles", [](ContextoComando& c) {
    // Without a window, or a grid named "Spread8" in it, the command does nothing.
    Grid* spread8 = c.ventana ? c.ventana->findChild<Grid*>("Spread8") : nullptr;
    if (!spread8) return;
    bool capturado = false;  // the editor itself marks its beam and redraws
    AbrirSelectorPerfiles(c.sesion, *spread8, [] {}, capturado, c.ventana);
  });
}
