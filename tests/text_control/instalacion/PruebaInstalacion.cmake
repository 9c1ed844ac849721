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
# Other build tools find it through pkg-config.
find_program(PKG_CONFIG pkg-config)
if(PKG_CONFIG)
  file(GLOB_RECURSE pc ${prefijo}/*/qormtext.pc)
  get_filename_component(carpeta_pc ${pc} DIRECTORY)
  set(ENV{PKG_CONFIG_PATH} ${carpeta_pc})
  corra(${PKG_CONFIG} --cflags --libs qormtext)
  if(NOT salida MATCHES "-I${prefijo}/include/QorMText" AND NOT salida MATCHES "include/QorMText")
    message(FATAL_ERROR "pkg-config gives: ${salida}")
  endif()
endif()
