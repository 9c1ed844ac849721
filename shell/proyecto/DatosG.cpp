/*
 * Edits the project data row. CreeControles builds five text fields, a date field with a calendar
 * button, three check boxes and eight number fields. Form_Load fills them from the session's
 * project data, first writing the defaults for a new project or an empty table. TxButton2_Click
 * checks every number through Leer before writing the row and copying it into the session. The
 * edit signals raise modificado_, a load or a good save sets it again, and closeEvent reads it.
 * kNumeros and kMiembros share one order, so index i names the same field in both.
 */
#include "DatosG.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "Calendario.h"
#include "ControlesQor.h"
#include "ErrorQor.h"
#include "GridFormato.h"
#include "ListaDivuz.h"
#include "Palabras.h"
#include "ProyectoViga.h"
#include "Puntero.h"
#include "QorToolTip.h"
#include "Sesion.h"
#include "ServicioDialogos.h"
#include "Texto.h"
#include "Twips.h"

namespace {

const char* const kTitulo = "Datos Generales del Proyecto";

// Text1 to Text5: Proyecto, Propietario, Calculista, Comentario, Cliente.
const int kLargosTexto[5] = {100, 70, 70, 100, 70};

// How one number field is shown and parsed: decimales and agrupar go to FormatoNumerico, and the
// range runs from 0 to maximo; D8 alone lowers maximo, to 100.
struct CampoNumero {
  const char* columna;  // its label is the column's (EtiquetaDatoProyecto)
  int decimales;
  bool agrupar;
  double maximo = 9999999999;  // what the field holds; a stored value may exceed it
};

// Double1 to Double8, in their numbering; each runs from 0 to its maximum.
const CampoNumero kNumeros[8] = {
    {"FC", 0, true},        {"FY", 0, true},        {"D8", 3, false, 100},
    {"PesoConcreto", 0, true}, {"ModuloAcero", 0, true}, {"PesoAcero", 0, true},
    {"CFormaConcreto", 2, true}, {"CFormaAcero", 2, true},
};

// The field's column label as EtiquetaCitada gives it, placed inside Leer's messages.
QString Etiqueta(int i) { return EtiquetaCitada(kNumeros[i].columna); }

// The members carried by Double1 to Double8.
double DatosProyecto::*const kMiembros[8] = {
    &DatosProyecto::FC,           &DatosProyecto::FY,          &DatosProyecto::D8,
    &DatosProyecto::PesoConcreto, &DatosProyecto::ModuloAcero, &DatosProyecto::PesoAcero,
    &DatosProyecto::CFormaConcreto, &DatosProyecto::CFormaAcero};

// The bounds of the field's column: F'c, fy and the steel modulus lie above 0, for
// the analysis divides by them.
const Intervalo& IntervaloColumna(int i) {
  // Finds the column whose campo variant holds the same member pointer as kMiembros[i]; get_if
  // yields null for a column holding any other alternative, so that column is skipped.
  for (const ColumnaDatos& c : tablas::GeneralProyecto)
    if (const auto* p = std::get_if<double DatosProyecto::*>(&c.campo); p && *p == kMiembros[i])
      return c.intervalo;
  throw std::logic_error("DatosG: campo sin columna");
}

// Rebuilt at each call from the session's separators, so the validator, the text shown and the
// bounds checked in Leer all agree.
FormatoCelda FormatoCampo(int i, const Sesion& sesion) {
  const CampoNumero& c = kNumeros[i];
  return FormatoNumerico(0, c.maximo, c.decimales, sesion.SeparadorDecimal,
                         sesion.SeparadorMiles, c.agrupar);
}

}  // namespace

QDate FechaQt(std::chrono::year_month_day fecha) {
  return QDate(int(fecha.year()), unsigned(fecha.month()), unsigned(fecha.day()));
}

std::chrono::year_month_day FechaProyecto(QDate fecha) {
  return std::chrono::year(fecha.year()) / fecha.month() / fecha.day();
}

DatosProyecto DatosPredeterminados(const DatosProyecto& actuales, QDate hoy,
                                   const QString& usuario) {
  DatosProyecto d;
  d.Fecha = FechaProyecto(hoy);
  d.Calculista = usuario.toStdString();
  d.PPV = true;
  d.DEFCOR = false;
  d.FC = 250;
  d.FY = 4200;
  d.D8 = 0.05;
  d.PesoConcreto = 2500;
  d.ModuloAcero = 2100000;
  d.PesoAcero = 7850;
  d.CFormaConcreto = actuales.CFormaConcreto;
  d.CFormaAcero = actuales.CFormaAcero;
  d.OpcionEstribos = actuales.OpcionEstribos;
  return d;
}

DatosG::DatosG(Sesion& sesion, QDate hoy, QWidget* padre)
    : VentanaDesmontable(padre), sesion_(sesion), hoy_(hoy) {
  setObjectName("DatosG");
  resize(Pixeles(10935), Pixeles(8640));
  CreeControles();
}

// Each control is named from its number (Text1, Double3 and so on) and stored at that number minus
// 1, the index the public accessors use.
void DatosG::CreeControles() {
  QFont arial("Arial");
  auto etiqueta = [&](const QString& texto, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    l->setFont(arial);
    return l;
  };
  auto texto = [&](int i, QWidget* padre) {
    textos_[i - 1] = new QorText(padre);
    textos_[i - 1]->setObjectName(QString("Text%1").arg(i));
    textos_[i - 1]->setMaxLength(kLargosTexto[i - 1]);
    return textos_[i - 1];
  };

  auto* txFrame1 = new QGroupBox("Datos Generales del Proyecto", this);
  txFrame1->setObjectName("TxFrame1");
  auto* g1 = new QGridLayout(txFrame1);
  g1->addWidget(etiqueta("Proyecto:", txFrame1), 0, 0);
  g1->addWidget(texto(1, txFrame1), 0, 1, 1, 5);
  g1->addWidget(etiqueta("Propietario:", txFrame1), 1, 0);
  g1->addWidget(texto(2, txFrame1), 1, 1, 1, 5);
  g1->addWidget(etiqueta("Calculista:", txFrame1), 2, 0);
  g1->addWidget(texto(3, txFrame1), 2, 1);
  g1->addWidget(etiqueta("(Ingeniero Responsable)", txFrame1), 2, 2);
  g1->addWidget(etiqueta("Fecha:", txFrame1), 2, 3);
  dateTime1_ = new QDateEdit(txFrame1);
  dateTime1_->setObjectName("DateTime1");
  dateTime1_->setDisplayFormat("dd/MM/yyyy");
  g1->addWidget(dateTime1_, 2, 4);
  fecha_ = new QorButton(txFrame1);
  fecha_->setObjectName("Fecha");
  fecha_->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  fecha_->setToolTip(" Calendario de Fechas ");
  g1->addWidget(fecha_, 2, 5);
  g1->addWidget(etiqueta("Comentario:", txFrame1), 3, 0);
  g1->addWidget(texto(4, txFrame1), 3, 1, 1, 5);
  g1->addWidget(etiqueta("Cliente:", txFrame1), 4, 0);
  g1->addWidget(texto(5, txFrame1), 4, 1);
  g1->addWidget(etiqueta("(Para uso interno)", txFrame1), 4, 2);
  for (int i : {2, 3, 5}) textos_[i - 1]->FijeAutoCase(QorText::Mayusculas);

  auto casilla = [&](int i, const QString& titulo, QWidget* padre) {
    checks_[i - 1] = new QCheckBox(titulo, padre);
    checks_[i - 1]->setObjectName(QString("Check%1").arg(i));
    return checks_[i - 1];
  };
  auto* txFrame2 = new QGroupBox("Datos para el Análisis y Diseño", this);
  txFrame2->setObjectName("TxFrame2");
  auto* g2 = new QVBoxLayout(txFrame2);
  g2->addWidget(casilla(1, EtiquetaDatoProyecto("PPV"), txFrame2));
  g2->addWidget(casilla(2, EtiquetaDatoProyecto("DEFCOR"), txFrame2));

  // A number field refuses keystrokes its format cannot take. On leaving, it rewrites text that
  // parses in the format's own spelling; text that does not parse stays as typed, for Leer to
  // refuse. Each field goes on the grid's next row.
  auto numero = [&](int i, QWidget* padre, QGridLayout* g) {
    QLineEdit*& campo = dobles_[i - 1];
    campo = new QLineEdit(padre);
    campo->setObjectName(QString("Double%1").arg(i));
    const FormatoCelda formato = FormatoCampo(i - 1, sesion_);
    campo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    campo->setValidator(new ValidadorCelda(formato, campo));
    connect(campo, &QLineEdit::editingFinished, campo, [campo, formato] {
      if (const auto valor = LeerNumeroCelda(campo->text(), formato))
        campo->setText(TextoNumeroCelda(*valor, formato));
    });
    const int fila = g->rowCount();
    g->addWidget(etiqueta(EtiquetaDatoProyecto(kNumeros[i - 1].columna), padre), fila, 0);
    g->addWidget(campo, fila, 1);
  };
  auto* txFrame3 = new QGroupBox("Estructura de Concreto Armado", this);
  txFrame3->setObjectName("TxFrame3");
  auto* g3 = new QGridLayout(txFrame3);
  g3->addWidget(casilla(3, EtiquetaDatoProyecto("OpcionEstribos"), txFrame3), 0, 0, 1, 2);
  // Double7 lands in the concrete frame and Double5, 6 and 8 in the steel one; dobles_ stays in
  // numbering order since each is stored at its own index.
  for (int i : {1, 2, 3, 4, 7}) numero(i, txFrame3, g3);
  auto* txFrame4 = new QGroupBox("Estructura Metálica", this);
  txFrame4->setObjectName("TxFrame4");
  auto* g4 = new QGridLayout(txFrame4);
  for (int i : {5, 6, 8}) numero(i, txFrame4, g4);
  g4->setRowStretch(g4->rowCount(), 1);

  txButton2_ = new QorButton(this);
  txButton2_->setObjectName("TxButton2");
  txButton2_->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  txButton2_->setToolTip(" Salvar ");
  txButton1_ = new QorButton(this);
  txButton1_->setObjectName("TxButton1");
  txButton1_->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  txButton1_->setToolTip(" Retorno ");
  for (QorButton* b : {fecha_, txButton2_, txButton1_}) b->setAutoDefault(false);

  auto* materiales = new QHBoxLayout;
  materiales->addWidget(txFrame3);
  materiales->addWidget(txFrame4);
  auto* botones = new QHBoxLayout;
  botones->addStretch(1);
  botones->addWidget(txButton2_);
  botones->addWidget(txButton1_);
  auto* marco = new QVBoxLayout(this);
  marco->addWidget(txFrame1);
  marco->addWidget(txFrame2);
  marco->addLayout(materiales, 1);
  marco->addLayout(botones);
  tip1_ = new QorToolTip(this);

  // Filling the fields from code fires these same signals, which is why Form_Load sets modificado_
  // only after Llenar.
  auto marcar = [this] { modificado_ = true; };
  for (QLineEdit* t : textos_) connect(t, &QLineEdit::textChanged, this, marcar);
  for (QLineEdit* d : dobles_) connect(d, &QLineEdit::textChanged, this, marcar);
  connect(dateTime1_, &QDateEdit::dateChanged, this, marcar);
  connect(checks_[0], &QCheckBox::toggled, this, marcar);
  connect(checks_[2], &QCheckBox::toggled, this, marcar);
  // Bound by clicked, which setChecked does not emit, so only a user click runs Check2_Click;
  // Llenar sets the two fields' enabled state itself.
  connect(checks_[1], &QCheckBox::clicked, this, &DatosG::Check2_Click);
  connect(fecha_, &QPushButton::clicked, this, &DatosG::Fecha_Click);
  connect(txButton2_, &QPushButton::clicked, this, &DatosG::TxButton2_Click);
  connect(txButton1_, &QPushButton::clicked, this, &DatosG::TxButton1_Click);
}

void DatosG::Form_Load() {
  PrepararToolTips(*this, *tip1_, sesion_.ToolTip);
  setWindowTitle("Datos Generales     Proyecto: [" + sesion_.NombreProyecto + "]");
  BaseDatos& bd = sesion_.Proyecto.BDProyecto;
  const int filas = Registros(bd, "GeneralProyecto").Cantidad();
  // A project with no row, or one just created, gets the defaults written and copied into the
  // session; a failure in this write or in the read below is not caught here and reaches
  // MostrarDatosG.
  if (filas == 0 || sesion_.ProyectoNuevo) {
    const DatosProyecto d = DatosPredeterminados(sesion_.Datos, hoy_, sesion_.NombreUsuario);
    EscribirDatosProyecto(bd, d);
    sesion_.Datos = d;
  } else {
    LeerDatosGuardados(bd, sesion_.Datos);  // the dialog is where impossible numbers are mended
  }
  Llenar(sesion_.Datos);
  // A new project starts as modified, so closing it offers to save; an opened one starts clean.
  modificado_ = sesion_.ProyectoNuevo;
  PunteroPantalla(Puntero::Normal);
  // A stored number no analysis can take is named as the dialog opens to mend it.
  try {
    ComprobarSiNoGuardados(bd);
    ComprobarDatosProyecto(sesion_.Datos);
  } catch (const ErrorQor& error) {
    InformeFallaLista(*sesion_.Dialogos, error);
  }
}

void DatosG::Llenar(const DatosProyecto& d) {
  const std::string* textos[5] = {&d.Proyecto, &d.Propietario, &d.Calculista, &d.Comentario,
                                  &d.Cliente};
  for (int i = 0; i < 5; ++i) {
    textos_[i]->MuestreGuardado(QString::fromStdString(*textos[i]), kLargosTexto[i]);
  }
  dateTime1_->setDate(FechaQt(d.Fecha));
  checks_[0]->setChecked(d.PPV);
  checks_[1]->setChecked(d.DEFCOR);
  checks_[2]->setChecked(d.OpcionEstribos);
  for (int i = 0; i < 8; ++i) {
    const double v = d.*kMiembros[i];
    // A stored value that is not finite shows as an empty field, which Leer refuses until a number
    // is typed.
    dobles_[i]->setText(std::isfinite(v) ? TextoNumeroCelda(v, FormatoCampo(i, sesion_)) : QString());
  }
  // Double7 and Double8, the two form factors, are editable only while DEFCOR is set.
  dobles_[6]->setEnabled(d.DEFCOR);
  dobles_[7]->setEnabled(d.DEFCOR);
}

// Every field is read before anything is written; a number field that holds no
// number stops the save there.
bool DatosG::Leer(DatosProyecto& d) {
  std::string* textos[5] = {&d.Proyecto, &d.Propietario, &d.Calculista, &d.Comentario,
                            &d.Cliente};
  const std::string* guardados[5] = {&sesion_.Datos.Proyecto, &sesion_.Datos.Propietario,
                                     &sesion_.Datos.Calculista, &sesion_.Datos.Comentario,
                                     &sesion_.Datos.Cliente};
  // A text field whose modified flag is not set keeps the stored string exactly; an edited one is
  // cut to its maximum length and trimmed.
  for (int i = 0; i < 5; ++i)
    *textos[i] = textos_[i]->isModified()
                     ? RecorteBlancos(textos_[i]->text().left(kLargosTexto[i])).toStdString()
                     : *guardados[i];
  d.Fecha = FechaProyecto(dateTime1_->date());
  d.PPV = checks_[0]->isChecked();
  d.DEFCOR = checks_[1]->isChecked();
  d.OpcionEstribos = checks_[2]->isChecked();
  for (int i = 0; i < 8; ++i) {
    const FormatoCelda formato = FormatoCampo(i, sesion_);
    const auto valor = LeerNumeroCelda(dobles_[i]->text(), formato);
    // First the format's 0-to-maximo range, then the column's interval; the || short-circuits, so
    // Contiene sees *valor only when a value exists.
    const bool enRango = valor && *valor >= formato.minimo && *valor <= formato.maximo;
    const Intervalo& columna = IntervaloColumna(i);
    if (!enRango || !columna.Contiene(*valor)) {
      // The message follows the first failed check. For example, D8 typed as 150 parses but
      // exceeds 100, so the message gives 0 and 100 in the field's format. F'c typed as 0 fits the
      // format but not its column, so the message gives TextoIntervalo's wording.
      const QString texto =
          !valor    ? QString("Introduzca un número en \"%1\"      ").arg(Etiqueta(i))
          : enRango ? QString("\"%1\" debe %2      ")
                          .arg(Etiqueta(i), QString::fromStdString(TextoIntervalo(columna)))
                    : QString("\"%1\" debe estar entre %2 y %3      ")
                          .arg(Etiqueta(i), TextoNumeroCelda(formato.minimo, formato),
                               TextoNumeroCelda(formato.maximo, formato));
      sesion_.Dialogos->Mensaje(texto, BotonesMensaje::Aceptar, IconoMensaje::Exclamacion, kTitulo);
      dobles_[i]->setFocus();
      return false;
    }
    // On an early return d holds only the fields before the failing one, so the caller must drop
    // it, as TxButton2_Click does.
    d.*kMiembros[i] = *valor;
  }
  return true;
}

bool DatosG::TxButton2_Click() {
  DatosProyecto d;
  if (!Leer(d)) return false;
  try {
    EscribirDatosProyecto(sesion_.Proyecto.BDProyecto, d);
  } catch (const ErrorQor& error) {
    InformeFallaLista(*sesion_.Dialogos, error);
    return false;
  }
  // The session copy changes only after the write succeeds, so a failed save leaves session_.Datos
  // as it was.
  sesion_.Datos = d;
  modificado_ = false;
  return true;
}

void DatosG::TxButton1_Click() { close(); }

// Esc goes through closeEvent, so unsaved changes are offered for saving as with the close box.
void DatosG::reject() { close(); }

void DatosG::closeEvent(QCloseEvent* evento) {
  if (modificado_) {
    sesion_.MensajeTexto = "Desea Salvar las Modificaciones?      ";
    sesion_.RespuestaMensaje = sesion_.Dialogos->Mensaje(
        sesion_.MensajeTexto, BotonesMensaje::SiNoCancelar, IconoMensaje::Pregunta, kTitulo);
    // No closes without saving; Yes closes only if the save succeeds; Cancel, or Yes with a failed
    // save, keeps the dialog open.
    const bool cerrar = sesion_.RespuestaMensaje == RespuestaNo ||
                        (sesion_.RespuestaMensaje == RespuestaSi && TxButton2_Click());
    if (!cerrar) {
      evento->ignore();
      // After a failed save Leer has already focused the bad field, so focus moves to Text1 only
      // on Cancel.
      if (sesion_.RespuestaMensaje == RespuestaCancelar) textos_[0]->setFocus();
      return;
    }
  }
  done(QDialog::Rejected);
  evento->accept();
}

void DatosG::Check2_Click() {
  modificado_ = true;
  const bool con = checks_[1]->isChecked();
  dobles_[6]->setEnabled(con);
  dobles_[7]->setEnabled(con);
}

void DatosG::Fecha_Click() {
  QDate fecha = dateTime1_->date();
  // A date earlier than the fixed lower bound, or later than the end of the year ten years after
  // hoy_'s, is not offered to the calendar; hoy_ is offered instead.
  if (fecha < QDate(2021, 1, 1) || fecha > QDate(hoy_.year() + 10, 12, 31)) fecha = hoy_;
  // FechaCalendario carries the date both ways and DialogoAceptado tells whether it was accepted;
  // resetting it keeps a later opening from seeing a stale acceptance.
  sesion_.FechaCalendario = fecha;
  Calendario::Unica().Instancia(sesion_, hoy_, this).exec();
  if (sesion_.DialogoAceptado) {
    dateTime1_->setDate(sesion_.FechaCalendario);
    modificado_ = true;
    sesion_.DialogoAceptado = false;
  }
  dateTime1_->setFocus();
}

void MostrarDatosG(Sesion& sesion, QWidget* padre, QDate hoy) {
  // Reuses or builds the single instance; when Form_Load fails, Descargar drops it so the next
  // call starts fresh, and the dialog is not shown.
  DatosG& dialogo = DatosG::Unica().Instancia(sesion, hoy, padre);
  try {
    dialogo.Form_Load();
  } catch (const ErrorQor& error) {
    DatosG::Unica().Descargar();
    InformeFallaLista(*sesion.Dialogos, error);
    return;
  }
  dialogo.exec();
}
