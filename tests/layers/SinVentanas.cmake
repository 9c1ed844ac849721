# cmake -DREADELF=<readelf> -DBINARIOS=<a;b> -DENLACES=<"tool enlaza library";...>
#       -P SinVentanas.cmake
# Fails when a binary's dynamic section needs Qt Widgets or Qt PrintSupport, or when a
# tool links them at all (the linker drops a library the tool does not call, so the
# dynamic section alone misses a window library linked but unused today): the
# command-line tools run where no window system is installed.
cmake_minimum_required(VERSION 3.25)

set(fallas)
foreach(binario ${BINARIOS})
  execute_process(COMMAND ${READELF} -d ${binario} OUTPUT_VARIABLE dinamica RESULT_VARIABLE estado)
  if(NOT estado EQUAL 0 OR NOT dinamica MATCHES "libQt6Core")
    list(APPEND fallas "${binario}: readelf -d no leyó sus bibliotecas")
  endif()
  string(REGEX MATCHALL "libQt6(Widgets|PrintSupport)[.a-z0-9]*" prohibidas "${dinamica}")
  if(prohibidas)
    list(JOIN prohibidas ", " prohibidas)
    list(APPEND fallas "${binario} necesita ${prohibidas}")
  endif()
endforeach()
foreach(enlace ${ENLACES})
  if(enlace MATCHES "Qt6?::(Widgets|PrintSupport)$")
    list(APPEND fallas "${enlace}")
  endif()
endforeach()
if(fallas)
  list(JOIN fallas "\n" texto)
  message(FATAL_ERROR "${texto}")
endif()
