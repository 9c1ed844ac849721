# Installs the QorMText component of the build BINARIOS into a new prefix under TRABAJO,
# then configures, builds and runs the consumer CONSUMIDOR against that prefix alone.
file(REMOVE_RECURSE ${TRABAJO})
set(prefijo ${TRABAJO}/prefijo)
function(corra)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE resultado OUTPUT_VARIABLE salida ERROR_VARIABLE salida)
  if(NOT resultado EQUAL 0)
    message(FATAL_ERROR "${ARGN}\nfailed (${resultado}):\n${salida}")
  endif()
  set(salida "${salida}" PARENT_SCOPE)
endfunction()

corra(${CMAKE_COMMAND} --install ${BINARIOS} --component QorMText --prefix ${prefijo})
# What uninstalls it: the files listed in the build folder under the component's name.
file(STRINGS ${BINARIOS}/install_manifest_QorMText.txt listados)
list(FIND listados ${prefijo}/include/QorMText/QorMText.h donde)
if(donde EQUAL -1)
  message(FATAL_ERROR "install_manifest_QorMText.txt lists: ${listados}")
endif()
file(GLOB_RECURSE instalados RELATIVE ${prefijo} ${prefijo}/*)
message(STATUS "Installed: ${instalados}")
foreach(esperado include/QorMText/QorMText.h include/QorMText/BolsaPropiedades.h include/QorMText/PaginasQorMText.h
                 include/QorMText/PintorQorMText.h include/QorMText/ImagenesXP.h QorMTextConfig.cmake QorMTextConfigVersion.cmake qormtext.pc
                 libqormtext.so.3 libqormtextplugin.so)
  string(FIND "${instalados}" "${esperado}" donde)
  if(donde EQUAL -1)
    message(FATAL_ERROR "${esperado} is not installed")
  endif()
endforeach()

corra(${CMAKE_COMMAND} -S ${CONSUMIDOR} -B ${TRABAJO}/consumidor -G ${GENERADOR} -DCMAKE_PREFIX_PATH=${prefijo}
      -DCMAKE_BUILD_TYPE=Release)
corra(${CMAKE_COMMAND} --build ${TRABAJO}/consumidor)
corra(${TRABAJO}/consumidor/consumidor)
if(NOT salida MATCHES "QorMText 3.0.68: hola")
  message(FATAL_ERROR "the consumer printed: ${salida}")
endif()
# The package's version rule: major version 3 only.
corra(${CMAKE_COMMAND} -S ${CONSUMIDOR} -B ${TRABAJO}/consumidor4 -G ${GENERADOR} -DCMAKE_PREFIX_PATH=${prefijo}
      -DVERSION_PEDIDA=4 -DQORMTEXT_OPCIONAL=ON)
if(NOT salida MATCHES "QorMText no encontrado")
  message(FATAL_ERROR "version 4 was accepted: ${salida}")
endif()
# Other build tools find it through pkg-config. The consumer built so runs with the run
# path it is given, and without one stops at the loader: the prefix is outside its path.
find_program(PKG_CONFIG pkg-config)
find_program(COMPILADOR NAMES c++ g++)
if(PKG_CONFIG)
  file(GLOB_RECURSE pc ${prefijo}/*/qormtext.pc)
  get_filename_component(carpeta_pc ${pc} DIRECTORY)
  set(ENV{PKG_CONFIG_PATH} ${carpeta_pc})
  corra(${PKG_CONFIG} --cflags --libs qormtext)
  if(NOT salida MATCHES "-I${prefijo}/include/QorMText" AND NOT salida MATCHES "include/QorMText")
    message(FATAL_ERROR "pkg-config gives: ${salida}")
  endif()
  separate_arguments(banderas UNIX_COMMAND "${salida}")
  corra(${PKG_CONFIG} --variable=libdir qormtext)
  string(STRIP "${salida}" carpeta_lib)
  if(COMPILADOR)
    # The flags of the environment, as CMake gives them to the consumer above (a
    # sanitized library needs a sanitized host).
    separate_arguments(banderas_compilador UNIX_COMMAND "$ENV{CXXFLAGS}")
    separate_arguments(banderas_enlazador UNIX_COMMAND "$ENV{LDFLAGS}")
    set(ENV{LD_LIBRARY_PATH} "")
    set(programa ${TRABAJO}/consumidor-pc)
    corra(${COMPILADOR} ${banderas_compilador} -std=c++20 -fPIC "-DVERSION_QORMTEXT=\"3.0.68\"" ${CONSUMIDOR}/main.cpp ${banderas}
          ${banderas_enlazador} -o ${programa}-sin-ruta)
    execute_process(COMMAND ${programa}-sin-ruta RESULT_VARIABLE resultado ERROR_VARIABLE salida OUTPUT_QUIET)
    if(resultado EQUAL 0 OR NOT salida MATCHES "libqormtext.so.3")
      message(FATAL_ERROR "without a run path the consumer gave ${resultado}: ${salida}")
    endif()
    corra(${COMPILADOR} ${banderas_compilador} -std=c++20 -fPIC "-DVERSION_QORMTEXT=\"3.0.68\"" ${CONSUMIDOR}/main.cpp ${banderas}
          ${banderas_enlazador} -Wl,-rpath,${carpeta_lib} -o ${programa})
    corra(${programa})
    if(NOT salida MATCHES "QorMText 3.0.68: hola")
      message(FATAL_ERROR "the consumer built with pkg-config printed: ${salida}")
    endif()
  endif()
endif()
