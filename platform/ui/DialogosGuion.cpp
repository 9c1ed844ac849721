/*
 * Stands in for each dialog with a queue of scripted answers. Every Responder call appends one
 * Respuesta, and every dialog call records a LlamadaDialogo before asking Tome for the front
 * answer. Answers must be queued in the exact order the code under test opens its dialogs, because
 * the file dialogs loop and can take several answers each.
 */
#include "DialogosGuion.h"

#include <QFileInfo>
#include <QPrinter>

namespace {

const char* Nombre(TipoDialogo tipo) {
  switch (tipo) {
    case TipoDialogo::Mensaje: return "mensaje";
    case TipoDialogo::Entrada: return "entrada";
    case TipoDialogo::AbrirArchivo: return "abrir archivo";
    case TipoDialogo::GuardarArchivo: return "guardar archivo";
    case TipoDialogo::Carpeta: return "carpeta";
    case TipoDialogo::Color: return "color";
    case TipoDialogo::Impresora: return "impresora";
  }
  return "?";
}

}  // namespace

void DialogosGuion::ResponderMensaje(int16_t respuesta) {
  respuestas_.push_back({TipoDialogo::Mensaje, respuesta, {}, false, 0});
}
void DialogosGuion::ResponderEntrada(std::optional<QString> texto) {
  // An empty optional scripts a cancel; the stored text is then empty and unused.
  respuestas_.push_back({TipoDialogo::Entrada, 0, texto.value_or(QString()), !texto, 0});
}
void DialogosGuion::ResponderAbrir(const QString& ruta) {
  respuestas_.push_back({TipoDialogo::AbrirArchivo, 0, ruta, false, 0});
}
void DialogosGuion::ResponderGuardar(const QString& ruta) {
  respuestas_.push_back({TipoDialogo::GuardarArchivo, 0, ruta, false, 0});
}
void DialogosGuion::ResponderCarpeta(const QString& ruta) {
  respuestas_.push_back({TipoDialogo::Carpeta, 0, ruta, false, 0});
}
void DialogosGuion::ResponderColor(std::optional<uint32_t> color) {
  respuestas_.push_back({TipoDialogo::Color, 0, {}, !color, color.value_or(0)});
}

void DialogosGuion::ResponderImpresora(const QString& rutaPdf) {
  respuestas_.push_back({TipoDialogo::Impresora, 0, rutaPdf, false, 0});
}

std::optional<DialogosGuion::Respuesta> DialogosGuion::Tome(TipoDialogo tipo,
                                                            const QString& descripcion) {
  // A front answer of another kind is neither skipped nor dropped: it stays queued for a later
  // call of its own kind.
  if (respuestas_.empty() || respuestas_.front().tipo != tipo) {
    errores_ << QString("Diálogo de %1 sin respuesta prevista: %2")
                    .arg(Nombre(tipo), descripcion);
    return std::nullopt;
  }
  std::optional<Respuesta> r(std::move(respuestas_.front()));
  respuestas_.pop_front();
  return r;
}

int16_t DialogosGuion::MostrarMensaje(const PeticionMensaje& peticion) {
  llamadas_.push_back({TipoDialogo::Mensaje, peticion, {}, {}, 0});
  const auto r = Tome(TipoDialogo::Mensaje, peticion.titulo + ": " + peticion.texto);
  if (r) return r->numero;
  // With no answer, each button set falls back to one fixed reply: Aceptar, No, Anular, or
  // Cancelar for every other set.
  switch (peticion.botones) {
    case BotonesMensaje::Aceptar: return RespuestaAceptar;
    case BotonesMensaje::SiNo: return RespuestaNo;
    case BotonesMensaje::AnularReintentarOmitir: return RespuestaAnular;
    default: return RespuestaCancelar;
  }
}

std::optional<QString> DialogosGuion::Entrada(const QString& texto, const QString& titulo,
                                              const QString& valorInicial) {
  // Entrada has no request type of its own, so its text and title are kept in the message
  // request's fields.
  llamadas_.push_back({TipoDialogo::Entrada, {texto, {}, {}, titulo, 1}, {}, valorInicial, 0});
  const auto r = Tome(TipoDialogo::Entrada, titulo + ": " + texto);
  if (!r || r->cancelado) return std::nullopt;
  return r->texto;
}

// As the real dialog: unless the request takes any name, a file the process cannot
// find there (missing, or in a folder it may not read) is not returned, and the
// dialog is shown again.
QString DialogosGuion::AbrirArchivo(const PeticionArchivo& peticion) {
  for (;;) {
    llamadas_.push_back({TipoDialogo::AbrirArchivo, {}, peticion, {}, 0});
    const auto r = Tome(TipoDialogo::AbrirArchivo, peticion.titulo);
    if (!r) return {};
    // A path that does not exist is dropped and the loop asks again, so a test scripts the refused
    // path and then the accepted one.
    if (r->texto.isEmpty() || peticion.cualquierNombre || QFileInfo::exists(r->texto)) return r->texto;
  }
}

// As the real dialog: a file the request refuses is named in a box (which takes
// its scripted answer) and the dialog is shown again.
QString DialogosGuion::GuardarArchivo(const PeticionArchivo& peticion) {
  for (;;) {
    llamadas_.push_back({TipoDialogo::GuardarArchivo, {}, peticion, {}, 0});
    const auto r = Tome(TipoDialogo::GuardarArchivo, peticion.titulo);
    // With no answer, an empty path (a cancel) or no rejection check, the path returns at once;
    // otherwise an empty reason from rechazo accepts it.
    if (!r || r->texto.isEmpty() || !peticion.rechazo) return r ? r->texto : QString();
    const QString motivo = peticion.rechazo(r->texto);
    if (motivo.isEmpty()) return r->texto;
    // The refusal box takes its own scripted answer, so a message answer must sit between the
    // refused path and the next save answer.
    Mensaje(motivo, BotonesMensaje::Aceptar, IconoMensaje::Exclamacion, peticion.titulo);
  }
}

QString DialogosGuion::ElegirCarpeta(const QString& titulo, const QString& carpetaInicial) {
  llamadas_.push_back({TipoDialogo::Carpeta, {}, {titulo, carpetaInicial, {}, {}}, {}, 0});
  const auto r = Tome(TipoDialogo::Carpeta, titulo);
  return r ? r->texto : QString();
}

std::optional<uint32_t> DialogosGuion::ElegirColor(uint32_t colorInicial) {
  llamadas_.push_back({TipoDialogo::Color, {}, {}, {}, colorInicial});
  // The initial colour, in hex, identifies the dialog in an error.
  const auto r = Tome(TipoDialogo::Color, QString::number(colorInicial, 16));
  if (!r || r->cancelado) return std::nullopt;
  return r->color;
}

bool DialogosGuion::ElegirImpresora(QPrinter& impresora) {
  llamadas_.push_back({TipoDialogo::Impresora, {}, {}, {}, 0});
  const auto r = Tome(TipoDialogo::Impresora, "Imprimir");
  // An empty path cancels; otherwise the printer is pointed at that PDF file instead of a device.
  if (!r || r->texto.isEmpty()) return false;
  impresora.setOutputFormat(QPrinter::PdfFormat);
  impresora.setOutputFileName(r->texto);
  return true;
}

void DialogosGuion::AbrirConEscritorio(const QString& ruta) {
  abiertos_ << ruta;
  // Every path is logged, and when the desktop is scripted to fail, NoSePudoAbrir reports it with
  // the scripted cause.
  if (!escritorioExito_) NoSePudoAbrir(ruta, causaEscritorio_);
}
