#include "Herramienta.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>

#include <QDir>
#include <QFile>
#include <QtGlobal>

#include "Analisis.h"
#include "Archivos.h"
#include "ErrorQor.h"
#include "ProyectoViga.h"

LineaOrdenes LeaLineaOrdenes(int argc, char** argv, const std::set<std::string>& conValor,
                             const std::set<std::string>& marcas, const std::string& uso) {
  LineaOrdenes l;
  bool opciones = true;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (!opciones || a.rfind("--", 0) != 0) {
      l.posicionales.push_back(a);
    } else if (a == "--") {
      opciones = false;
    } else if (conValor.count(a)) {
      if (i + 1 >= argc) throw ErrorQor(ErrDatosNoValidos, "Falta el valor de " + a + ". " + uso);
      l.valores[a] = argv[++i];
    } else if (marcas.count(a)) {
      l.marcas.insert(a);
    } else {
      throw ErrorQor(ErrDatosNoValidos, "Opción desconocida: " + a + ". " + uso);
    }
  }
  return l;
}

VigaAnalizada AnaliceVigaDelProyecto(const std::string& proyecto, const std::string& nombre,
                                     const std::function<void(const ModeloViga&)>& antes) {
  VigaAnalizada a;
  {
    BaseDatos bd = AbrirProyecto(proyecto);
    if (!ExisteViga(bd, nombre))
      throw ErrorQor(ErrDatosNoValidos,
                     "La viga \"" + nombre + "\" no existe en el proyecto " + proyecto + ".");
    a.viga.NombreVigaActual = nombre;
    LeerViga(bd, a.viga);
    LeerDatosProyecto(bd, a.datos);
  }
  if (antes) antes(a.viga);
  AnalizarViga(a.viga, a.datos, a.resultados);
  return a;
}

namespace {

void CalleMensajesQt(QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
  if (tipo == QtFatalMsg) std::fprintf(stderr, "%s\n", texto.toLocal8Bit().constData());
}

// A runtime folder Qt uses as it is, by Qt's own test: an absolute path to a folder
// of the user's own that only the user may read, write or enter, and no symbolic
// link, even to such a folder (Qt looks at the link itself). Any other makes Qt fall
// back on a folder of its own in the temporary folder, which it leaves behind.
bool TiempoEjecucionUtil(const QByteArray& ruta) {
  struct stat s {};
  return ruta.startsWith('/') && ::lstat(ruta.constData(), &s) == 0 && S_ISDIR(s.st_mode) &&
         s.st_uid == ::geteuid() && (s.st_mode & 0777) == 0700;
}

// TMPDIR, else /tmp, as an absolute path even when it does not exist: Qt's own answer
// is then empty, and a name made from it would fall in the current folder.
QString CarpetaTemporal() {
  const QString tmpdir = qEnvironmentVariable("TMPDIR");
  return QDir::cleanPath(QDir::current().absoluteFilePath(tmpdir.isEmpty() ? QStringLiteral("/tmp") : tmpdir));
}

}  // namespace

// Made by the system's own call, whose error says why it could not be.
CarpetaPropia::CarpetaPropia(const char* modelo) : lugar_(CarpetaTemporal()) {
  std::string ruta = QFile::encodeName(QDir(lugar_).filePath(modelo)).toStdString();
  const CreacionResto creacion;
  if (!::mkdtemp(ruta.data())) {
    error_ = errno;
    return;
  }
  ruta_ = QFile::decodeName(ruta.c_str());
  resto_.emplace(ruta, Resto::Tipo::Carpeta);
}

CarpetaPropia::~CarpetaPropia() {
  if (Valida()) QDir(ruta_).removeRecursively();
}

std::string CarpetaPropia::Motivo() const {
  return error_ == ENOENT ? "la carpeta no existe" : MotivoDelSistema(error_);
}

ArgumentosQt::ArgumentosQt(char** argvPrograma) : argv{argvPrograma[0], nullptr} {
  LimpieAlInterrumpir();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(CalleMensajesQt);
  if (TiempoEjecucionUtil(qgetenv("XDG_RUNTIME_DIR"))) return;
  auto propia = std::make_unique<CarpetaPropia>("travenor-XXXXXX");
  if (!propia->Valida()) return;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(propia->Ruta()));
  tiempoEjecucion_ = std::move(propia);
}

ArgumentosQt::~ArgumentosQt() = default;

int EjecuteHerramienta(const std::function<void()>& trabajo) {
  FalleLaEscrituraSobreElLimite();
  LimpieAlInterrumpir();
  std::string mensaje;
  try {
    trabajo();
    return 0;
  } catch (const ErrorQor& e) {
    mensaje = e.Descripcion();
  } catch (const std::bad_alloc&) {
    mensaje = "Memoria insuficiente.";
  } catch (const std::exception& e) {
    mensaje = std::string("Error: ") + e.what();
  }
  for (char& c : mensaje)
    if (c == '\n' || c == '\r') c = ' ';
  while (!mensaje.empty() && mensaje.back() == ' ') mensaje.pop_back();
  std::fprintf(stderr, "%s\n", mensaje.c_str());
  return 1;
}
