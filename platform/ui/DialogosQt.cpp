#include "DialogosQt.h"

#include <QApplication>
#include <QColorDialog>
#include <QDesktopServices>
#include <QFileDialog>
#include <QLineEdit>
#include <QInputDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QPushButton>
#include <QUrl>
#include <utility>
#include <vector>

#include "Colores.h"
#include "TituloVentana.h"

namespace {

QWidget* Dueno() { return QApplication::activeWindow(); }

std::vector<std::pair<QString, int16_t>> Botones(BotonesMensaje botones) {
  switch (botones) {
    case BotonesMensaje::Aceptar:
      return {{"Aceptar", RespuestaAceptar}};
    case BotonesMensaje::AceptarCancelar:
      return {{"Aceptar", RespuestaAceptar}, {"Cancelar", RespuestaCancelar}};
    case BotonesMensaje::AnularReintentarOmitir:
      return {{"Anular", RespuestaAnular}, {"Reintentar", RespuestaReintentar},
              {"Omitir", RespuestaOmitir}};
    case BotonesMensaje::SiNoCancelar:
      return {{"Sí", RespuestaSi}, {"No", RespuestaNo}, {"Cancelar", RespuestaCancelar}};
    case BotonesMensaje::SiNo:
      return {{"Sí", RespuestaSi}, {"No", RespuestaNo}};
    case BotonesMensaje::ReintentarCancelar:
      return {{"Reintentar", RespuestaReintentar}, {"Cancelar", RespuestaCancelar}};
  }
  return {{"Aceptar", RespuestaAceptar}};
}

QMessageBox::ButtonRole Papel(int16_t respuesta) {
  switch (respuesta) {
    case RespuestaAceptar: case RespuestaSi: case RespuestaReintentar:
      return QMessageBox::AcceptRole;
    case RespuestaNo:
      return QMessageBox::NoRole;
    case RespuestaCancelar: case RespuestaAnular:
      return QMessageBox::RejectRole;
    default:
      return QMessageBox::ActionRole;
  }
}

QMessageBox::Icon Icono(IconoMensaje icono) {
  switch (icono) {
    case IconoMensaje::Critico: return QMessageBox::Critical;
    case IconoMensaje::Pregunta: return QMessageBox::Question;
    case IconoMensaje::Exclamacion: return QMessageBox::Warning;
    case IconoMensaje::Informacion: return QMessageBox::Information;
    case IconoMensaje::Ninguno: break;
  }
  return QMessageBox::NoIcon;
}

void EtiquetasEspanol(QFileDialog& dialogo, const QString& aceptar) {
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  dialogo.setLabelText(QFileDialog::LookIn, "Buscar en:");
  dialogo.setLabelText(QFileDialog::FileName, "Nombre:");
  dialogo.setLabelText(QFileDialog::FileType, "Tipo:");
  dialogo.setLabelText(QFileDialog::Accept, aceptar);
  dialogo.setLabelText(QFileDialog::Reject, "Cancelar");
}

// Qt reads double quotes in a typed name as a list of names: a save takes the name
// exactly as typed.
QString RutaElegida(const QFileDialog& dialogo, QFileDialog::AcceptMode modo) {
  const auto* escrito = dialogo.findChild<QLineEdit*>("fileNameEdit");
  if (modo == QFileDialog::AcceptSave && escrito && escrito->text().contains(u'"'))
    return dialogo.directory().absoluteFilePath(escrito->text());
  return dialogo.selectedFiles().constFirst();
}

QString ElijaArchivo(const PeticionArchivo& p, QFileDialog::AcceptMode modo) {
  QFileDialog dialogo(Dueno(), p.titulo, p.carpeta, p.filtro);
  dialogo.setAcceptMode(modo);
  const bool existente = modo == QFileDialog::AcceptOpen && !p.cualquierNombre;
  dialogo.setFileMode(existente ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  EtiquetasEspanol(dialogo, modo == QFileDialog::AcceptOpen ? "Abrir" : "Guardar");
  // The program asks its own question before replacing a file (Qt's is English).
  dialogo.setOption(QFileDialog::DontConfirmOverwrite);
  if (p.preguntarReemplazo) dialogo.setDefaultSuffix(SufijoDeFiltro(p.filtro));
  if (!p.nombre.isEmpty()) dialogo.selectFile(p.nombre);
  while (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty()) {
    const QString ruta = RutaElegida(dialogo, modo);
    if (const QString motivo = p.rechazo ? p.rechazo(ruta) : QString(); !motivo.isEmpty()) {
      QMessageBox aviso(QMessageBox::Warning, p.titulo, motivo, QMessageBox::NoButton, &dialogo);
      aviso.addButton("Aceptar", QMessageBox::AcceptRole);
      aviso.exec();
      continue;
    }
    if (!p.preguntarReemplazo || !QFileInfo::exists(ruta)) return ruta;
    QMessageBox pregunta(QMessageBox::Warning, p.titulo,
                         "El archivo " + QFileInfo(ruta).fileName() +
                             " ya existe.\n¿Desea reemplazarlo?",
                         QMessageBox::NoButton, &dialogo);
    QPushButton* si = pregunta.addButton("Sí", QMessageBox::YesRole);
    pregunta.setDefaultButton(pregunta.addButton("No", QMessageBox::NoRole));
    pregunta.exec();
    if (pregunta.clickedButton() == si) return ruta;
  }
  return {};
}

}  // namespace

int16_t DialogosQt::MostrarMensaje(const PeticionMensaje& p) {
  QMessageBox caja(Icono(p.icono), p.titulo, p.texto, QMessageBox::NoButton, Dueno());
  const auto botones = Botones(p.botones);
  std::vector<QPushButton*> creados;
  for (const auto& [texto, respuesta] : botones)
    creados.push_back(caja.addButton(texto, Papel(respuesta)));
  const int indice = p.predeterminado >= 1 && p.predeterminado <= int(creados.size())
                         ? p.predeterminado - 1 : 0;
  caja.setDefaultButton(creados[indice]);
  AnchoMinimoParaTitulo(caja);
  for (size_t i = 0; i < botones.size(); ++i)
    if (botones[i].second == RespuestaCancelar) caja.setEscapeButton(creados[i]);
  caja.exec();
  for (size_t i = 0; i < creados.size(); ++i)
    if (caja.clickedButton() == creados[i]) return botones[i].second;
  return botones.size() == 1 ? botones[0].second : int16_t(RespuestaCancelar);
}

std::optional<QString> DialogosQt::Entrada(const QString& texto, const QString& titulo,
                                           const QString& valorInicial) {
  QInputDialog dialogo(Dueno());
  dialogo.setWindowTitle(titulo);
  // Line breaks before the question set it down by the box in a tall prompt area;
  // here the label already sits on the box, and they would only leave a blank band
  // above it.
  dialogo.setLabelText(QString(texto).remove(QRegularExpression("^\\n+")));
  dialogo.setTextValue(valorInicial);
  dialogo.setOkButtonText("Aceptar");
  dialogo.setCancelButtonText("Cancelar");
  dialogo.setInputMode(QInputDialog::TextInput);  // the box lays itself out on its first mode
  AnchoMinimoParaTitulo(dialogo);
  if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
  return dialogo.textValue();
}

QString DialogosQt::AbrirArchivo(const PeticionArchivo& p) {
  return ElijaArchivo(p, QFileDialog::AcceptOpen);
}

QString DialogosQt::GuardarArchivo(const PeticionArchivo& p) {
  return ElijaArchivo(p, QFileDialog::AcceptSave);
}

QString DialogosQt::ElegirCarpeta(const QString& titulo, const QString& carpetaInicial) {
  QFileDialog dialogo(Dueno(), titulo, carpetaInicial);
  dialogo.setFileMode(QFileDialog::Directory);
  dialogo.setOption(QFileDialog::ShowDirsOnly);
  EtiquetasEspanol(dialogo, "Elegir");
  if (dialogo.exec() != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return {};
  return dialogo.selectedFiles().constFirst();
}

std::optional<uint32_t> DialogosQt::ElegirColor(uint32_t colorInicial) {
  QColorDialog dialogo(ColorQt(colorInicial), Dueno());
  dialogo.setOption(QColorDialog::DontUseNativeDialog);
  dialogo.setWindowTitle("Color");
  if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
  const QColor c = dialogo.selectedColor();
  return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16;
}

QString SufijoDeFiltro(const QString& filtro) {
  static const QRegularExpression patron(R"(\*\.([A-Za-z0-9]+))");
  return patron.match(filtro).captured(1);
}

bool DialogosQt::ElegirImpresora(QPrinter& impresora) {
  QPrintDialog dialogo(&impresora, Dueno());
  dialogo.setWindowTitle("Imprimir");
  return dialogo.exec() == QDialog::Accepted;
}

// Qt hands the file to xdg-open and answers that it started, not whether it opened
// anything: "no method available" ends xdg-open with a failure status soon after.
// So the launcher is run here and its end heard: it ends at once when the desktop
// passes the file on or when nothing can open it, but in its generic mode it runs
// the chosen program in the foreground until the user closes it. Nothing waits for
// it. A launcher still running when the program ends is left running, with the
// file open.
void DialogosQt::AbrirConEscritorio(const QString& ruta) {
  const QString lanzador = QStandardPaths::findExecutable("xdg-open");
  if (lanzador.isEmpty()) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(ruta))) NoSePudoAbrir(ruta, CausaNoAbierto::SinLanzador);
    return;
  }
  auto* proceso = new QProcess;
  proceso->setProcessChannelMode(QProcess::ForwardedChannels);
  QObject::connect(proceso, &QProcess::finished, &avisos_,
                   [this, ruta](int codigo, QProcess::ExitStatus estado) {
                     if (estado != QProcess::NormalExit) NoSePudoAbrir(ruta, CausaNoAbierto::FinAnormal);
                     else if (codigo != 0) NoSePudoAbrir(ruta, CausaDeLanzador(codigo));
                   });
  QObject::connect(proceso, &QProcess::errorOccurred, &avisos_, [this, ruta](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) NoSePudoAbrir(ruta, CausaNoAbierto::SinLanzador);
  });
  // finished comes only after a start.
  QObject::connect(proceso, &QProcess::finished, proceso, &QObject::deleteLater);
  QObject::connect(proceso, &QProcess::errorOccurred, proceso, [proceso](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) proceso->deleteLater();
  });
  proceso->start(lanzador, {QFileInfo(ruta).absoluteFilePath()});  // never taken for an option
}

void DialogosQt::Pitido() { QApplication::beep(); }
