// The main window's project-file commands: new, open, edit the project data, save
// as, delete, and the project workspace. A project is remembered by its file title;
// its file always lies in the projects folder, and a project is opened only from
// there. A project becomes current only once
// its file has been made and opened: a failure is reported and the previous
// project, caption and data stay.
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "Archivos.h"
#include "DatosG.h"
#include "DivuzProyecto.h"
#include "ErrorQor.h"
#include "Herramientas.h"
#include "ListaDivuz.h"
#include "MenuP.h"
#include "ProyectoElegido.h"
#include "ProyectoViga.h"
#include "Puntero.h"
#include "ServicioDialogos.h"
#include "Sesion.h"

namespace {

const char* const kTituloNuevo = "Crear Nuevo Proyecto";
const char* const kTituloEliminar = "Eliminado Proyectos";

PeticionArchivo Peticion(const Sesion& s, const char* titulo) {
  return PeticionProyecto(titulo, s.CarpetaProyectos);
}

// The title a project is saved under: the name as typed, with ".vig" added when it
// lacks it, so that the open dialogs list the file.
QString TituloProyecto(const QString& ruta) {
  const QString titulo = TituloArchivo(ruta);
  return titulo.isEmpty() || titulo.endsWith(".vig", Qt::CaseInsensitive) ? titulo
                                                                          : titulo + ".vig";
}

QString RutaProyecto(const Sesion& s, const QString& titulo) {
  return QDir(s.CarpetaProyectos).filePath(titulo);
}

bool HayProyecto(const Sesion& s) { return !s.NombreProyecto.trimmed().isEmpty(); }

bool MismoArchivo(const QString& a, const QString& b) {
  const QFileInfo fa(a), fb(b);
  return fa.exists() && fb.exists() ? fa.canonicalFilePath() == fb.canonicalFilePath()
                                    : fa.absoluteFilePath() == fb.absoluteFilePath();
}

bool EsElAbierto(const Sesion& s, const QString& ruta) {
  return s.Proyecto.BDProyecto.Abierta() &&
         MismoArchivo(QString::fromStdString(s.Proyecto.BDProyecto.Ruta()), ruta);
}

// The open project lets go of its file before the file is replaced or deleted.
void CierreProyectoAbierto(Sesion& s) {
  s.Proyecto.RsDivuz = Registros();
  s.Proyecto.BDProyecto.Cerrar();
}

[[noreturn]] void FallaArchivo(const QString& que, const QString& ruta) {
  throw ErrorQor(ErrRuta,
                 (que + " \"" + ruta + "\": " + QString::fromStdString(MotivoDelSistema(errno)))
                     .toStdString());
}

// Copies `origen` beside `destino` and renames the copy over it, so that a failed
// copy leaves `destino` as it was. The open project lets go of `destino` first.
void CopieSobre(Sesion& s, const QString& origen, const QString& destino) {
  ReemplazoArchivo nuevo(QFile::encodeName(destino).toStdString());
  CopieContenido(QFile::encodeName(origen).toStdString(), nuevo);
  nuevo.Permisos(0644);  // the user's to write, whatever the source's permissions
  if (EsElAbierto(s, destino)) CierreProyectoAbierto(s);
  nuevo.Confirme();
}

// Opens the project file of that title as the session's project; the project open
// before stays when the file cannot be opened.
void AbraEnSesion(Sesion& s, const QString& titulo) {
  BaseDatos nueva = ::AbrirProyecto(RutaProyecto(s, titulo).toStdString());
  s.Proyecto.RsDivuz = Registros();
  s.Proyecto.BDProyecto = std::move(nueva);
}

bool Confirme(ServicioDialogos& d, const QString& texto, const char* titulo, int predeterminado) {
  return d.Mensaje(texto, BotonesMensaje::SiNo, IconoMensaje::Exclamacion, titulo,
                   predeterminado) == RespuestaSi;
}

// The project becomes the current one: its name in the caption, save-as enabled.
void HagaActual(MenuP& menu, Sesion& s, const QString& titulo) {
  s.NombreProyecto = titulo;
  menu.ActualiceTitulo();
  menu.Menu1()->Habilitar("ID_Proyecto_Salvarcomo", true);
}

// Asks for a project file and makes it current once it opens as a project; false
// when the dialog was cancelled or the file refused (and reported).
bool ElijaProyecto(MenuP& menu, Sesion& s, const char* tituloDialogo) {
  const QString ruta = s.Dialogos->AbrirArchivo(Peticion(s, tituloDialogo));
  if (TituloArchivo(ruta).isEmpty()) {
    PunteroPantalla(Puntero::Normal);
    return false;
  }
  PunteroPantalla(Puntero::Espera);
  QString titulo;
  try {
    titulo = TituloProyectoElegido(ruta, s.CarpetaProyectos);
    ::AbrirProyecto(RutaProyecto(s, titulo).toStdString());
  } catch (const ErrorQor& error) {
    InformeFallaLista(*s.Dialogos, error);
    return false;
  }
  HagaActual(menu, s, titulo);
  return true;
}

QString PrimeraPreguntaReemplazo(const QString& titulo) {
  return "Proyecto: " + titulo + " ya Existe...    \n¿Desea Reemplazarlo?    ";
}

}  // namespace

void MenuP::CrearNuevoProyecto() {
  const QString titulo =
      TituloProyecto(sesion_.Dialogos->GuardarArchivo(Peticion(sesion_, "Crear un Nuevo Proyecto")));
  if (titulo.isEmpty()) return PunteroPantalla(Puntero::Normal);
  const QString ruta = RutaProyecto(sesion_, titulo);
  ServicioDialogos& d = *sesion_.Dialogos;
  if (QFileInfo::exists(ruta) &&
      (!Confirme(d, PrimeraPreguntaReemplazo(titulo), kTituloNuevo, 2) ||
       !Confirme(d, "Proyecto: " + titulo + "    \n\n¿Esta Seguro de Reemplazarlo?    ",
                 kTituloNuevo, 1)))
    return PunteroPantalla(Puntero::Normal);
  PunteroEspera espera;
  try {
    CopieSobre(sesion_, QDir(sesion_.CarpetaPrograma).filePath("Imagen/ImagenViga.qor"), ruta);
    AbraEnSesion(sesion_, titulo);
  } catch (const ErrorQor& error) {
    return InformeFallaLista(d, error);
  }
  HagaActual(*this, sesion_, titulo);
  sesion_.ProyectoNuevo = true;
  MostrarDatosG(sesion_, this);
  sesion_.ProyectoNuevo = false;
}

void MenuP::AbrirProyecto() {
  if (ElijaProyecto(*this, sesion_, "Abrir un Proyecto Existente"))
    PunteroPantalla(Puntero::Normal);
}

void MenuP::ModificarProyecto() {
  QString titulo = sesion_.NombreProyecto, ruta;
  const bool elegido = !HayProyecto(sesion_);
  if (elegido) {
    ruta = sesion_.Dialogos->AbrirArchivo(
        Peticion(sesion_, "Modificar los Datos Generales del Proyecto"));
    if (TituloArchivo(ruta).isEmpty()) return PunteroPantalla(Puntero::Normal);
  }
  PunteroEspera espera;
  try {
    if (elegido) titulo = TituloProyectoElegido(ruta, sesion_.CarpetaProyectos);
    AbraEnSesion(sesion_, titulo);
  } catch (const ErrorQor& error) {
    return InformeFallaLista(*sesion_.Dialogos, error);
  }
  if (elegido) HagaActual(*this, sesion_, titulo);
  sesion_.ProyectoNuevo = false;
  MostrarDatosG(sesion_, this);
}

void MenuP::SalvarComoProyecto() {
  const QString titulo = TituloProyecto(
      sesion_.Dialogos->GuardarArchivo(Peticion(sesion_, "Salvar el Proyecto Actual con otro Nombre")));
  if (titulo.isEmpty()) return PunteroPantalla(Puntero::Normal);
  const QString ruta = RutaProyecto(sesion_, titulo);
  const QString origen = RutaProyecto(sesion_, sesion_.NombreProyecto);
  // The project's own file already is that project: nothing to copy, nothing to lose.
  if (MismoArchivo(ruta, origen)) return PunteroPantalla(Puntero::Normal);
  if (QFileInfo::exists(ruta) &&
      !Confirme(*sesion_.Dialogos, PrimeraPreguntaReemplazo(titulo), kTituloNuevo, 2))
    return PunteroPantalla(Puntero::Normal);
  PunteroEspera espera;
  try {
    CopieSobre(sesion_, origen, ruta);
  } catch (const ErrorQor& error) {
    return InformeFallaLista(*sesion_.Dialogos, error);
  }
  sesion_.NombreProyecto = titulo;
  ActualiceTitulo();
}

void MenuP::EliminarProyecto() {
  const QString ruta =
      sesion_.Dialogos->AbrirArchivo(Peticion(sesion_, "Eliminar Proyecto de Divuz"));
  const QString titulo = TituloArchivo(ruta);
  if (titulo.isEmpty()) return PunteroPantalla(Puntero::Normal);
  ServicioDialogos& d = *sesion_.Dialogos;
  if (!Confirme(d, "Eliminar el Proyecto: " + titulo + "...    \n\n¿Esta Usted Seguro?",
                kTituloEliminar, 2) ||
      !Confirme(d, titulo + "...    \n\n¿Esta Usted Seguro de Eliminarlo?      ", kTituloEliminar,
                1))
    return;
  const bool actual =
      HayProyecto(sesion_) && MismoArchivo(ruta, RutaProyecto(sesion_, sesion_.NombreProyecto));
  try {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(QFile::encodeName(ruta).toStdString(), ec)) {
      // A path that cannot be looked through (a folder on it the user may not read)
      // hides the file rather than lacks it.
      if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory) {
        errno = ec.value();
        FallaArchivo("No se pudo eliminar el archivo", ruta);
      }
      throw ErrorQor(ErrArchivoNoEncontrado,
                     "No se encuentra el archivo \"" + ruta.toStdString() + "\".");
    }
    if (EsElAbierto(sesion_, ruta)) CierreProyectoAbierto(sesion_);
    if (!QFile::remove(ruta)) FallaArchivo("No se pudo eliminar el archivo", ruta);
  } catch (const ErrorQor& error) {
    return InformeFallaLista(d, error);
  }
  if (actual) {
    sesion_.NombreProyecto.clear();
    ActualiceTitulo();
    menu1_->Habilitar("ID_Proyecto_Salvarcomo", false);
  }
}

void MenuP::AnalizarDivuz() {
  if (!HayProyecto(sesion_) && !ElijaProyecto(*this, sesion_, "Analizar las Divuz del Proyecto"))
    return;
  sesion_.ProyectoNuevo = false;
  PunteroEspera espera;
  MostrarDivuzProyecto(sesion_, this);
}
