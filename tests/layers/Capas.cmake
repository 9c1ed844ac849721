# cmake -DRAIZ=<sources> -DQT_CORE=<dir> -DQT_GUI=<dir> -DQT_WIDGETS=<dir> -DQT_IMPRESION=<dir>
#       -P Capas.cmake
# Headers are included by bare name through the include directories, so a folder's
# reach is checked by name: each rule lists the folders whose headers a folder must not
# include, and whether Qt Widgets and Qt PrintSupport are out of bounds for it.
cmake_minimum_required(VERSION 3.25)

# The base names of the headers under the given folders (relative to RAIZ).
function(encabezados salida)
  set(nombres)
  foreach(carpeta ${ARGN})
    file(GLOB_RECURSE archivos ${RAIZ}/${carpeta}/*.h)
    foreach(archivo ${archivos})
      get_filename_component(nombre ${archivo} NAME)
      list(APPEND nombres ${nombre})
    endforeach()
  endforeach()
  set(${salida} ${nombres} PARENT_SCOPE)
endfunction()

# The headers of a Qt module that QtCore and QtGui do not also ship (Qt 6 keeps
# compatibility copies of a few moved headers in QtWidgets).
function(encabezados_qt salida carpeta)
  file(GLOB archivos RELATIVE ${carpeta} ${carpeta}/*)
  file(GLOB comunes RELATIVE ${QT_GUI} ${QT_GUI}/*)
  file(GLOB nucleo RELATIVE ${QT_CORE} ${QT_CORE}/*)
  list(REMOVE_ITEM archivos ${comunes} ${nucleo})
  set(${salida} ${archivos} PARENT_SCOPE)
endfunction()
encabezados_qt(qt_ventanas ${QT_WIDGETS})
encabezados_qt(qt_impresion ${QT_IMPRESION})
list(TRANSFORM qt_ventanas PREPEND "QtWidgets/" OUTPUT_VARIABLE qt_ventanas_modulo)
list(TRANSFORM qt_impresion PREPEND "QtPrintSupport/" OUTPUT_VARIABLE qt_impresion_modulo)
set(qt_prohibidos ${qt_ventanas} ${qt_ventanas_modulo} ${qt_impresion} ${qt_impresion_modulo}
    QtWidgets QtPrintSupport)

set(fallas)
# regla(<folder> SIN_VENTANAS|CON_VENTANAS <forbidden folders>...)
function(regla carpeta ventanas)
  encabezados(prohibidos ${ARGN})
  if(ventanas STREQUAL "SIN_VENTANAS")
    list(APPEND prohibidos ${qt_prohibidos})
  endif()
  file(GLOB_RECURSE fuentes ${RAIZ}/${carpeta}/*.h ${RAIZ}/${carpeta}/*.cpp)
  if(NOT fuentes)
    list(APPEND fallas "${carpeta}/ no tiene fuentes")
  endif()
  foreach(fuente ${fuentes})
    file(STRINGS ${fuente} lineas REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(linea ${lineas})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" incluido "${linea}")
      get_filename_component(nombre ${incluido} NAME)
      if(incluido IN_LIST prohibidos OR (NOT incluido MATCHES "^Qt" AND nombre IN_LIST prohibidos))
        file(RELATIVE_PATH relativa ${RAIZ} ${fuente})
        list(APPEND fallas "${relativa} incluye ${incluido}")
      endif()
    endforeach()
  endforeach()
  set(fallas ${fallas} PARENT_SCOPE)
endfunction()

set(ventanas beam_editor section_catalogs reports_export/ventanas shell)
# The windows' shared layer sits under every window folder.
regla(gui_common CON_VENTANAS ${ventanas} reports_export/motor)
# The window libraries of the editor, the catalogs and the reports use the shell; the
# shell never reaches them (it opens their windows through the command table), and
# none of them reaches another.
set(sobreShell beam_editor section_catalogs reports_export/ventanas)
regla(shell CON_VENTANAS ${sobreShell} reports_export/motor)
foreach(carpeta ${sobreShell})
  set(otras ${sobreShell})
  list(REMOVE_ITEM otras ${carpeta})
  regla(${carpeta} CON_VENTANAS ${otras})
endforeach()
# The engine and the drawings know nothing of windows.
foreach(motor platform/base platform/db platform/dibujo platform/cuenta beam_model analysis drawing
              catalog_access
              reports_export/motor)
  regla(${motor} SIN_VENTANAS ${ventanas} gui_common platform/ui)
endforeach()

if(fallas)
  list(JOIN fallas "\n" texto)
  message(FATAL_ERROR "Inclusiones fuera de capa:\n${texto}")
endif()
