"""Reads an exported report with the standard readers of its format and prints
what it found as JSON: python3 lector_reporte.py html|xlsx|rtf ARCHIVO."""
import base64
import binascii
import json
import re
import struct
import sys
import zipfile
from html.parser import HTMLParser


def ancho_png(datos):
    # IHDR: width and height right after the signature and the chunk header.
    if datos[:8] != b"\x89PNG\r\n\x1a\n":
        return None, None
    return struct.unpack(">II", datos[16:24])


class Lector(HTMLParser):
    def __init__(self):
        super().__init__()
        self.textos, self.imagenes = [], []

    def handle_starttag(self, tag, attrs):
        if tag == "img":
            a = dict(attrs)
            prefijo = "data:image/png;base64,"
            src = a.get("src", "")
            self.imagenes.append({
                "ancho": int(a.get("width", 0)), "alto": int(a.get("height", 0)),
                "png": src[len(prefijo):] if src.startswith(prefijo) else ""})

    def handle_data(self, data):
        if data.strip():
            self.textos.append(data.strip())


def html(ruta):
    with open(ruta, encoding="utf-8") as f:
        lector = Lector()
        lector.feed(f.read())
    return {"textos": lector.textos, "imagenes": lector.imagenes}


def xlsx(ruta):
    import openpyxl
    libro = openpyxl.load_workbook(ruta)
    hoja = libro["Reporte"]
    filas = [[c if isinstance(c, (int, float)) or c is None else str(c) for c in fila]
             for fila in hoja.iter_rows(values_only=True)]
    tipos = [[type(c).__name__ for c in fila] for fila in hoja.iter_rows(values_only=True)]
    with zipfile.ZipFile(ruta) as z:
        media = sorted(n for n in z.namelist() if n.startswith("xl/media/"))
        anchos = [ancho_png(z.read(n))[0] for n in media]
    return {"hojas": libro.sheetnames, "filas": filas, "tipos": tipos, "media": media, "anchos": anchos}


def rtf(ruta):
    with open(ruta, "rb") as f:
        texto = f.read().decode("latin-1")
    imagenes = []
    for m in re.finditer(r"\{\\pict((?:\\[a-z]+-?\d*)+)\s*([0-9a-fA-F\s]*)\}", texto):
        datos = binascii.unhexlify(re.sub(r"\s", "", m.group(2)))
        ancho, alto = ancho_png(datos)
        imagenes.append({"palabras": m.group(1), "ancho": ancho, "alto": alto,
                         "png": base64.b64encode(datos).decode()})
    return {"imagenes": imagenes, "ansicpg1252": "\\ansicpg1252" in texto}


if __name__ == "__main__":
    print(json.dumps({"html": html, "xlsx": xlsx, "rtf": rtf}[sys.argv[1]](sys.argv[2])))
