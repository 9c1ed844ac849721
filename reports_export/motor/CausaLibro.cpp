/*
 * Turns a result code of the xlsxwriter workbook library into a short Spanish text for the user's
 * messages, one fixed phrase for each code the switch lists and a generic phrase carrying the
 * number for anything else.
 */
#include "CausaLibro.h"

// Listing each enumerator with no default case lets the compiler warn when an enumerator is left
// out; every listed case returns at once.
QString CausaLibro(lxw_error error) {
  switch (error) {
    // Success also gets a text, so any result the library returns can be passed in without
    // checking it first.
    case LXW_NO_ERROR: return "sin error";
    case LXW_ERROR_MEMORY_MALLOC_FAILED: return "memoria insuficiente";
    case LXW_ERROR_CREATING_XLSX_FILE: return "no se pudo crear el libro (¿carpeta sin permiso o llena?)";
    case LXW_ERROR_CREATING_TMPFILE: return "no se pudo crear un archivo temporal del libro";
    case LXW_ERROR_READING_TMPFILE: return "no se pudo leer un archivo temporal del libro";
    case LXW_ERROR_ZIP_FILE_OPERATION: return "falló la escritura comprimida del libro (¿disco lleno?)";
    case LXW_ERROR_ZIP_PARAMETER_ERROR: return "parámetro no válido en la escritura comprimida del libro";
    case LXW_ERROR_ZIP_BAD_ZIP_FILE: return "el libro comprimido quedó dañado";
    case LXW_ERROR_ZIP_INTERNAL_ERROR: return "error interno de la escritura comprimida del libro";
    case LXW_ERROR_ZIP_FILE_ADD: return "no se pudo añadir una parte al libro comprimido";
    case LXW_ERROR_ZIP_CLOSE: return "no se pudo cerrar el libro comprimido";
    case LXW_ERROR_FEATURE_NOT_SUPPORTED: return "función no admitida por el libro";
    case LXW_ERROR_NULL_PARAMETER_IGNORED: return "falta un parámetro";
    case LXW_ERROR_PARAMETER_VALIDATION: return "parámetro no válido";
    case LXW_ERROR_SHEETNAME_LENGTH_EXCEEDED: return "el nombre de la hoja pasa de 31 caracteres";
    case LXW_ERROR_INVALID_SHEETNAME_CHARACTER: return "el nombre de la hoja tiene un carácter no válido";
    case LXW_ERROR_SHEETNAME_START_END_APOSTROPHE: return "el nombre de la hoja empieza o termina en apóstrofo";
    case LXW_ERROR_SHEETNAME_ALREADY_USED: return "el nombre de la hoja ya existe";
    case LXW_ERROR_32_STRING_LENGTH_EXCEEDED: return "un texto pasa de 32 caracteres";
    case LXW_ERROR_128_STRING_LENGTH_EXCEEDED: return "un texto pasa de 128 caracteres";
    case LXW_ERROR_255_STRING_LENGTH_EXCEEDED: return "un texto pasa de 255 caracteres";
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED: return "un texto pasa de 32767 caracteres";
    case LXW_ERROR_SHARED_STRING_INDEX_NOT_FOUND: return "falta un texto compartido del libro";
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE: return "una fila o columna fuera de la hoja";
    case LXW_ERROR_WORKSHEET_MAX_URL_LENGTH_EXCEEDED: return "un enlace es demasiado largo";
    case LXW_ERROR_WORKSHEET_MAX_NUMBER_URLS_EXCEEDED: return "la hoja tiene demasiados enlaces";
    case LXW_ERROR_IMAGE_DIMENSIONS: return "no se pudieron leer las medidas de un gráfico";
    // The end marker of the enumeration is no error of its own, so it leaves the switch and gets
    // the generic text.
    case LXW_MAX_ERRNO: break;
  }
  // Any number outside the listed cases ends here with its value, so an unknown code 99 reads
  // "falla desconocida 99 de la escritura del libro".
  return QString("falla desconocida %1 de la escritura del libro").arg(int(error));
}
