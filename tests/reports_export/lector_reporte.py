"""Reads an exported report with the standard readers of its format and prints
what it found as JSON: python3 lector_reporte.py html|xlsx|rtf ARCHIVO."""
import base64
import binascii
import json
import re
import struct
import sys
import xml.etree.ElementTree as ET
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
        self.textos, self.imagenes, self.paginas, self.estilo = [], [], 0, ""
        self.en_estilo = False

    def handle_starttag(self, tag, attrs):
        self.en_estilo = tag == "style"
        if tag == "div" and dict(attrs).get("class") == "pagina":
            self.paginas += 1
        if tag == "img":
            a = dict(attrs)
            prefijo = "data:image/png;base64,"
            src = a.get("src", "")
            self.imagenes.append({
                "ancho": int(a.get("width", 0)), "alto": int(a.get("height", 0)),
                "png": src[len(prefijo):] if src.startswith(prefijo) else ""})

    def handle_endtag(self, tag):
        self.en_estilo = False

    def handle_data(self, data):
        if self.en_estilo:
            self.estilo += data
        elif data.strip():
            self.textos.append(data.strip())


def html(ruta):
    with open(ruta, encoding="utf-8") as f:
        lector = Lector()
        lector.feed(f.read())
    return {"textos": lector.textos, "imagenes": lector.imagenes, "paginas": lector.paginas,
            "reglas": reglas(lector.estilo)}


def reglas(css):
    """The style sheet's rules: each selector or at-rule with its declarations."""
    return {m.group(1).strip(): {p.split(":")[0].strip(): p.split(":", 1)[1].strip()
                                 for p in m.group(2).split(";") if ":" in p}
            for m in re.finditer(r"([^{}]+)\{([^}]*)\}", css)}


XDR = "{http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing}"
DML = "{http://schemas.openxmlformats.org/drawingml/2006/main}"
SML = "{http://schemas.openxmlformats.org/spreadsheetml/2006/main}"
REL = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}"


def anclas(xml):
    """The picture anchors of a drawing part: cells, offsets (EMU) and extent."""
    raiz = ET.fromstring(xml)
    salida = []
    for ancla in raiz:
        celda = lambda nombre: {c.tag[len(XDR):]: int(c.text) for c in ancla.find(XDR + nombre)}
        ext = ancla.find(".//" + DML + "ext")
        salida.append({"tipo": ancla.tag[len(XDR):], "editAs": ancla.get("editAs"),
                       "desde": celda("from"), "hasta": celda("to") if ancla.find(XDR + "to") is not None else None,
                       "cx": int(ext.get("cx")), "cy": int(ext.get("cy"))})
    return salida


def imagenes_dibujo(z):
    """The pictures of the sheet's drawing in anchor order, as base64 PNGs: a picture
    placed twice is one media file named by both anchors."""
    if "xl/drawings/drawing1.xml" not in z.namelist():
        return []
    rels = ET.fromstring(z.read("xl/drawings/_rels/drawing1.xml.rels"))
    destinos = {r.get("Id"): r.get("Target") for r in rels}
    blips = ET.fromstring(z.read("xl/drawings/drawing1.xml")).iter(DML + "blip")
    return [{"png": base64.b64encode(z.read("xl/" + destinos[b.get(REL + "embed")].replace("../", ""))).decode()}
            for b in blips]


def impresion(xml):
    """The page set-up of a worksheet part."""
    raiz = ET.fromstring(xml)
    pagina = raiz.find(SML + "pageSetup")
    margenes = raiz.find(SML + "pageMargins")
    ajuste = raiz.find(SML + "sheetPr/" + SML + "pageSetUpPr")
    saltos = raiz.find(SML + "rowBreaks")
    return {"pageSetup": dict(pagina.attrib) if pagina is not None else {},
            "margenes": dict(margenes.attrib) if margenes is not None else {},
            "fitToPage": ajuste is not None and ajuste.get("fitToPage") == "1",
            "saltos": [int(b.get("id")) for b in saltos] if saltos is not None else []}


def celdas(hoja):
    """Each written cell: place, value, font and alignment."""
    salida = []
    for fila in hoja.iter_rows():
        for c in fila:
            if c.value is None:
                continue
            salida.append({"fila": c.row - 1, "col": c.column - 1, "valor": c.value, "fuente": c.font.name,
                           "tamano": c.font.sz, "negrita": bool(c.font.b), "cursiva": bool(c.font.i),
                           "alineacion": c.alignment.horizontal or "general"})
    return salida


def fuente_libro(xml):
    """Name and size of the workbook's own font, the unit of its column widths."""
    fuente = ET.fromstring(xml).find(SML + "fonts")[0]
    return {"nombre": fuente.find(SML + "name").get("val"), "tamano": float(fuente.find(SML + "sz").get("val"))}


def xlsx(ruta):
    import openpyxl
    from openpyxl.utils import get_column_letter
    libro = openpyxl.load_workbook(ruta)
    hoja = libro["Reporte"]
    columnas = [hoja.column_dimensions[get_column_letter(i)].width for i in range(1, hoja.max_column + 1)]
    alturas = {str(r - 1): d.height for r, d in hoja.row_dimensions.items() if d.customHeight}
    filas = [[c if isinstance(c, (int, float)) or c is None else str(c) for c in fila]
             for fila in hoja.iter_rows(values_only=True)]
    tipos = [[type(c).__name__ for c in fila] for fila in hoja.iter_rows(values_only=True)]
    with zipfile.ZipFile(ruta) as z:
        media = sorted(n for n in z.namelist() if n.startswith("xl/media/"))
        anchos = [ancho_png(z.read(n))[0] for n in media]
        imagenes = imagenes_dibujo(z)
        dibujo = anclas(z.read("xl/drawings/drawing1.xml")) if "xl/drawings/drawing1.xml" in z.namelist() else []
        hoja_impresa = impresion(z.read("xl/worksheets/sheet1.xml"))
        fuente = fuente_libro(z.read("xl/styles.xml"))
    return {"hojas": libro.sheetnames, "filas": filas, "tipos": tipos, "media": media, "anchos": anchos,
            "imagenes": imagenes,
            "anclas": dibujo, "impresion": hoja_impresa, "celdas": celdas(hoja), "columnas": columnas,
            "alturas": alturas, "fuenteLibro": fuente}


def rtf(ruta):
    with open(ruta, "rb") as f:
        texto = f.read().decode("latin-1")
    imagenes = []
    for m in re.finditer(r"\{\\pict((?:\\[a-z]+-?\d*)+)\s*([0-9a-fA-F\s]*)\}", texto):
        datos = binascii.unhexlify(re.sub(r"\s", "", m.group(2)))
        ancho, alto = ancho_png(datos)
        imagenes.append({"palabras": m.group(1), "ancho": ancho, "alto": alto,
                         "png": base64.b64encode(datos).decode()})
    encabezado, pie = grupo(texto, "header"), grupo(texto, "footer")
    cuerpo = texto.replace(encabezado, "").replace(pie, "")
    return {"imagenes": imagenes, "ansicpg1252": "\\ansicpg1252" in texto,
            "encabezado": parrafos(encabezado), "pie": parrafos(pie), "cuerpo": parrafos(cuerpo),
            "bordesEnSaltos": bordes_en_saltos(cuerpo),
            "campos": re.findall(r"\\fldinst\s+([A-Z]+)", pie)}


def bordes_en_saltos(texto):
    """At each page break, whether a paragraph border is in effect: a paragraph's
    properties last until \\pard, so a break after a ruled paragraph carries the rule."""
    borde, salida = False, []
    for m in re.finditer(r"\\(pard|brdr[btlr]|page)(?![a-z])", texto):
        if m.group(1) == "pard":
            borde = False
        elif m.group(1) == "page":
            salida.append(borde)
        else:
            borde = True
    return salida


def grupo(texto, palabra):
    """The group that opens with {\\palabra, braces balanced; "" when there is none."""
    inicio = texto.find("{\\" + palabra)
    if inicio < 0:
        return ""
    nivel = 0
    for i in range(inicio, len(texto)):
        if texto[i] == "{" and texto[i - 1] != "\\":
            nivel += 1
        elif texto[i] == "}" and texto[i - 1] != "\\":
            nivel -= 1
            if nivel == 0:
                return texto[inicio:i + 1]
    return texto[inicio:]


def parrafos(texto):
    """Text paragraphs: their tab stops (kind and place) and the texts between tabs."""
    salida = []
    for m in re.finditer(r"\\pard((?:\\tq[rc]|\\tx\d+)*)(.*?)\\par\b", texto, re.S):
        if "\\pict" in m.group(2):
            continue
        topes = [{"clase": c or "izquierda", "lugar": int(x)}
                 for c, x in re.findall(r"(?:\\tq([rc]))?\\tx(\d+)", m.group(1))]
        textos = [limpie(t) for t in m.group(2).split("\\tab")]
        salida.append({"topes": topes, "textos": textos})
    return salida


def limpie(texto):
    texto = re.sub(r"\\'([0-9a-f]{2})", lambda c: bytes([int(c.group(1), 16)]).decode("cp1252"), texto)
    texto = re.sub(r"\{\\\*\\fldinst\s+(\w+)\}", r"<\1>", texto)
    texto = re.sub(r"\\[a-z]+-?\d* ?", "", texto)
    return re.sub(r"[{}]", "", texto).strip()


if __name__ == "__main__":
    print(json.dumps({"html": html, "xlsx": xlsx, "rtf": rtf}[sys.argv[1]](sys.argv[2])))
