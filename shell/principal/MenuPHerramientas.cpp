// The main window's dispatch table. A command whose window has not been written
// yet is null: its tool is shown disabled.
#include <vector>

#include "MenuP.h"

// The table is a function-local static, so it is built once, on the first call, and every caller
// shares the same vector from then on; its order is the order in which the tools are listed.
const std::vector<HerramientaMenuP>& HerramientasMenuP() {
  // Each entry holds an identifier, a caption in which '&' marks the access letter, a tooltip and
  // a pointer to a MenuP member function. Of all the entries here, only the profiles table has a
  // null pointer.
  static const std::vector<HerramientaMenuP> tabla = {
      {"ID_Proyecto_Nuevo", "&NUEVO PROYECTO...", " CREAR NUEVO PROYECTO ",
       &MenuP::CrearNuevoProyecto},
      {"ID_Proyecto_Abrir", "&ABRIR PROYECTO EXISTENTE...", " ABRIR UN PROYECTO EXISTENTE ",
       &MenuP::AbrirProyecto},
      {"ID_Proyecto_Modificar", "&EDITAR LOS DATOS GENERLAES...",
       " EDITAR LOS DATOS GENERLAES ", &MenuP::ModificarProyecto},
      {"ID_Proyecto_Salvarcomo", "SALVAR EL PROYECTO COMO...", " SALVAR EL PROYECTO COMO ",
       &MenuP::SalvarComoProyecto},
      {"ID_Proyecto_Eliminar", "&ELIMINAR PROYECTOS...", "", &MenuP::EliminarProyecto},
      {"ID_ConfigurarPantalla", "&CONFIGURAR EL PROGRAMA...", " CONFIGURAR EL PROGRAMA ",
       &MenuP::ConfiguracionPrograma},
      {"ID_Salida", "&SALIDA DEL PROGRAMA\t", "", &MenuP::Salida},
      {"ID_AnalizarDivuz", "&ANÁLISIS Y DISEÑO DE DIVUZ CONTINUAS...",
       "  ANÁLISIS Y DISEÑO DE DIVUZ CONTINUAS ", &MenuP::AnalizarDivuz},
      {"ID_BaseDatos_Perfiles", "TABLA DE PERFILES METÁLICOS...",
       " TABLA DE PERFILES METÁLICOS ", nullptr},
      {"ID_Mantenimiento_Reparar", "&REPARAR Y COMPACTAR ARCHIVOS...", "", &MenuP::RepararArchivos},
      {"ID_Explorador", "EXPLORADOR DE ARCHIVOS...", " Explorador de Windows ",
       &MenuP::ExploradorWindows},
      {"ID_Ayuda_Temas", "TEMAS DE AYUDA...", " TEMAS DE AYUDA ", &MenuP::TemasAyuda},
      {"ID_Manual", "MANUAL DEL PROGRAMA...\t", " MANUAL DEL PROGRAMA ", &MenuP::ManualPrograma},
      {"ID_Acerca", "SOBRE TRAVENOR...\t", "", &MenuP::AcercaDe},
  };
  // Returned by const reference, so callers read the one static table rather than a copy of it.
  return tabla;
}
