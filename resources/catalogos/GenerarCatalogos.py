#!/usr/bin/env python3
"""Writes the six section catalogs shipped with the program as SQL (resources/Imagen/<catalog>.pfl.sql).

Only the dimensions of each section are typed here, from the published standard
tables (EN 10365 for IPE, HEA and HEB; ASTM A6 for W shapes in their metric form;
DIN 1026-1 for UPN; EN 10219-2 for hollow sections). Every property is computed from
them, fillets and corner radii included, so the rows agree with each other and with
the published values within their rounding. Run it again after changing a table:

    python3 resources/catalogos/GenerarCatalogos.py

The European strong axis y-y is our X-X. Units as the catalogs keep them: mm for
dimensions, cm2, cm3, cm4, cm (radii of gyration), cm6.
"""
import math
import os

AQUI = os.path.dirname(os.path.abspath(__file__))
IMAGEN = os.path.join(AQUI, "..", "Imagen")

# Spandrel left where a corner of radius r is rounded off (or filled in): its area,
# the distance of its centroid from either straight edge, and its second moment about
# its own centroidal axis parallel to an edge.
def enjuta(r):
    area = (1 - math.pi / 4) * r * r
    dist = (10 - 3 * math.pi) / (12 - 3 * math.pi) * r
    propio = r ** 4 * (1 - 5 * math.pi / 16) - area * dist * dist
    return area, dist, propio


# ---------------------------------------------------------------- double-T ----
# Rolled I and H sections with four root fillets of radius r (EN 10365 formulas).
def doble_tee(h, b, tw, tf, r):
    hw = h - 2 * tf
    af, df, _ = enjuta(r)
    area = 2 * b * tf + hw * tw + 4 * af
    ix = (b * h ** 3 - (b - tw) * hw ** 3) / 12 + 0.03 * r ** 4 + 0.2146 * r * r * (hw - 0.4468 * r) ** 2
    iy = (2 * tf * b ** 3 + hw * tw ** 3) / 12 + 0.03 * r ** 4 + 0.2146 * r * r * (tw + 0.4468 * r) ** 2
    zx = b * tf * (h - tf) + tw * hw * hw / 4 + 4 * af * (hw / 2 - df)
    zy = tf * b * b / 2 + hw * tw * tw / 4 + 4 * af * (tw / 2 + df)
    alfa = ((r + tw / 2) ** 2 + (r + tf) ** 2 - r * r) / (2 * r + tf)
    j = (2 / 3 * (b - 0.63 * tf) * tf ** 3 + hw * tw ** 3 / 3
         + 2 * (tw / tf) * (0.145 + 0.1 * r / tf) * alfa ** 4)
    cw = tf * b ** 3 / 24 * (h - tf) ** 2
    rt = math.sqrt(((h - 2 * tf) * tw ** 3 + tf * b ** 3) / 12 / (b * tf + (h - 2 * tf) * tw / 6)) / 10
    area_cm, ix_cm, iy_cm = area / 100, ix / 1e4, iy / 1e4
    return {
        "Area": (area_cm, 2), "DimensionD": (h, 1), "DimensionBF": (b, 1),
        "DimensionTF": (tf, 1), "DimensionTw": (tw, 1),
        "InerciaX": (ix_cm, 2), "ModuloSeccionX": (ix_cm / (h / 20), 2),
        "RadioGiroX": (math.sqrt(ix_cm / area_cm), 2),
        "InerciaY": (iy_cm, 2), "ModuloSeccionY": (iy_cm / (b / 20), 2),
        "RadioGiroY": (math.sqrt(iy_cm / area_cm), 2),
        "ConstanteFlexionRT": (rt, 2), "CosntanteTorsionJ": (j / 1e4, 3),
        "ConstanteAlabeoCW": (cw / 1e6, 1),
        "ModuloPlasticoZX": (zx / 1e3, 2), "ModuloPlasticoZY": (zy / 1e3, 2),
    }


# h, b, tw, tf, r (mm)
IPE = [
    (80, 46, 3.8, 5.2, 5), (100, 55, 4.1, 5.7, 7), (120, 64, 4.4, 6.3, 7),
    (140, 73, 4.7, 6.9, 7), (160, 82, 5.0, 7.4, 9), (180, 91, 5.3, 8.0, 9),
    (200, 100, 5.6, 8.5, 12), (220, 110, 5.9, 9.2, 12), (240, 120, 6.2, 9.8, 15),
    (270, 135, 6.6, 10.2, 15), (300, 150, 7.1, 10.7, 15), (330, 160, 7.5, 11.5, 18),
    (360, 170, 8.0, 12.7, 18), (400, 180, 8.6, 13.5, 21), (450, 190, 9.4, 14.6, 21),
    (500, 200, 10.2, 16.0, 21), (550, 210, 11.1, 17.2, 24), (600, 220, 12.0, 19.0, 24),
]
HEA = [
    (100, 96, 100, 5.0, 8.0, 12), (120, 114, 120, 5.0, 8.0, 12), (140, 133, 140, 5.5, 8.5, 12),
    (160, 152, 160, 6.0, 9.0, 15), (180, 171, 180, 6.0, 9.5, 15), (200, 190, 200, 6.5, 10.0, 18),
    (220, 210, 220, 7.0, 11.0, 18), (240, 230, 240, 7.5, 12.0, 21), (260, 250, 260, 7.5, 12.5, 24),
    (280, 270, 280, 8.0, 13.0, 24), (300, 290, 300, 8.5, 14.0, 27), (320, 310, 300, 9.0, 15.5, 27),
    (340, 330, 300, 9.5, 16.5, 27), (360, 350, 300, 10.0, 17.5, 27), (400, 390, 300, 11.0, 19.0, 27),
    (450, 440, 300, 11.5, 21.0, 27), (500, 490, 300, 12.0, 23.0, 27), (550, 540, 300, 12.5, 24.0, 27),
    (600, 590, 300, 13.0, 25.0, 27),
]
HEB = [
    (100, 100, 100, 6.0, 10.0, 12), (120, 120, 120, 6.5, 11.0, 12), (140, 140, 140, 7.0, 12.0, 12),
    (160, 160, 160, 8.0, 13.0, 15), (180, 180, 180, 8.5, 14.0, 15), (200, 200, 200, 9.0, 15.0, 18),
    (220, 220, 220, 9.5, 16.0, 18), (240, 240, 240, 10.0, 17.0, 21), (260, 260, 260, 10.0, 17.5, 24),
    (280, 280, 280, 10.5, 18.0, 24), (300, 300, 300, 11.0, 19.0, 27), (320, 320, 300, 11.5, 20.5, 27),
    (340, 340, 300, 12.0, 21.5, 27), (360, 360, 300, 12.5, 22.5, 27), (400, 400, 300, 13.5, 24.0, 27),
    (450, 450, 300, 14.0, 26.0, 27), (500, 500, 300, 14.5, 28.0, 27), (550, 550, 300, 15.0, 29.0, 27),
    (600, 600, 300, 15.5, 30.0, 27),
]
# W shapes, metric designation: d, bf, tw, tf, r (mm); the tables give no fillet
# radius, so r is the one that gives the published area.
W = [
    ("W150x22.5", 152, 152, 5.8, 6.6, 7.4), ("W150x29.8", 157, 153, 6.6, 9.3, 5.7),
    ("W150x37.1", 162, 154, 8.1, 11.6, 6.7),
    ("W200x26.6", 207, 133, 5.8, 8.4, 8.1), ("W200x35.9", 201, 165, 6.2, 10.2, 9.8),
    ("W200x46.1", 203, 203, 7.2, 11.0, 11.9), ("W200x59", 210, 205, 9.1, 14.2, 9.3),
    ("W250x32.7", 258, 146, 6.1, 9.1, 8.8), ("W250x49.1", 247, 202, 7.4, 11.0, 13.5),
    ("W250x73", 253, 254, 8.6, 14.2, 13.0),
    ("W310x38.7", 310, 165, 5.8, 9.7, 7.6), ("W310x52", 317, 167, 7.6, 13.2, 5.7),
    ("W310x74", 310, 205, 9.4, 16.3, 12.2), ("W310x97", 308, 305, 9.9, 15.4, 14.7),
    ("W360x44", 352, 171, 6.9, 9.8, 8.7), ("W360x57.8", 358, 172, 7.9, 13.1, 10.7),
    ("W360x72", 350, 204, 8.6, 15.1, 14.7), ("W360x101", 357, 255, 10.5, 18.3, 15.5),
    ("W410x46.1", 403, 140, 7.0, 11.2, 10.2), ("W410x60", 407, 178, 7.7, 12.8, 11.8),
    ("W410x85", 417, 181, 10.9, 18.2, 10.9),
    ("W460x52", 450, 152, 7.6, 10.8, 11.1), ("W460x74", 457, 190, 9.0, 14.5, 11.9),
    ("W460x106", 469, 194, 12.6, 20.6, 10.8),
    ("W530x66", 525, 165, 8.9, 11.4, 13.5), ("W530x92", 533, 209, 10.2, 15.6, 14.0),
    ("W530x123", 544, 212, 13.1, 21.2, 14.6),
    ("W610x82", 599, 178, 10.0, 12.8, 13.7), ("W610x113", 608, 228, 11.2, 17.3, 12.8),
    ("W610x155", 611, 324, 12.7, 19.0, 13.3),
]


# ------------------------------------------------------------------ channel ----
# Area properties of a polygon given counter-clockwise: A, integral of x, of y,
# of x*x and of y*y.
def poligono(puntos):
    a = sx = sy = ixx = iyy = 0.0
    for (x1, y1), (x2, y2) in zip(puntos, puntos[1:] + puntos[:1]):
        c = x1 * y2 - x2 * y1
        a += c / 2
        sx += (x1 + x2) * c / 6
        sy += (y1 + y2) * c / 6
        ixx += (x1 * x1 + x1 * x2 + x2 * x2) * c / 12
        iyy += (y1 * y1 + y1 * y2 + y2 * y2) * c / 12
    return a, sx, sy, ixx, iyy


def arco(cx, cy, r, desde, hasta, pasos=400):
    return [(cx + r * math.cos(desde + (hasta - desde) * i / pasos),
             cy + r * math.sin(desde + (hasta - desde) * i / pasos)) for i in range(pasos + 1)]


# UPN: flanges whose inner faces slope 8 % (5 % above 300 mm), the thickness tf taken
# at half the width b (at mid outstand above 300 mm), root radius r1 = tf and toe radius r2 = tf / 2. The upper half,
# x from the back of the web, y up from mid-depth, is integrated as a polygon.
def canal(h, b, tw, tf):
    k = 0.08 if h <= 300 else 0.05
    r1, r2 = tf, tf / 2
    xm = b / 2 if h <= 300 else tw + (b - tw) / 2
    c = h / 2 - tf - k * xm  # inner face: y = c + k x
    raiz = math.sqrt(1 + k * k)
    x1, y1 = tw + r1, c + k * (tw + r1) - r1 * raiz  # root fillet centre, in the void
    x2, y2 = b - r2, c + k * (b - r2) + r2 * raiz   # toe rounding centre, in the steel
    normal = math.atan2(1, -k)
    puntos = [(0.0, 0.0), (tw, 0.0)]
    puntos += arco(x1, y1, r1, math.pi, normal)
    puntos += arco(x2, y2, r2, normal - math.pi, 0.0)
    puntos += [(b, h / 2), (0.0, h / 2)]
    a, sx, _, ixx, iyy = poligono(puntos)
    area, xc = 2 * a, sx / a
    ix, iy = 2 * iyy, 2 * ixx - area * xc * xc
    bp, hp = b - tw / 2, h - tf
    j = (2 * bp * tf ** 3 + hp * tw ** 3) / 3
    cw = tf * bp ** 3 * hp ** 2 / 12 * (3 * bp * tf + 2 * hp * tw) / (6 * bp * tf + hp * tw)
    area_cm, ix_cm, iy_cm = area / 100, ix / 1e4, iy / 1e4
    return {
        "Area": (area_cm, 2), "DimensionD": (h, 1), "DimensionBF": (b, 1),
        "DimensionTF": (tf, 1), "DimensionTw": (tw, 1),
        "InerciaX": (ix_cm, 2), "ModuloSeccionX": (ix_cm / (h / 20), 2),
        "RadioGiroX": (math.sqrt(ix_cm / area_cm), 2),
        "InerciaY": (iy_cm, 2), "ModuloSeccionY": (iy_cm / ((b - xc) / 10), 2),
        "RadioGiroY": (math.sqrt(iy_cm / area_cm), 2),
        "CosntanteTorsionJ": (j / 1e4, 3), "ConstanteAlabeoCW": (cw / 1e6, 1),
    }


UPN = [
    (80, 45, 6.0, 8.0), (100, 50, 6.0, 8.5), (120, 55, 7.0, 9.0), (140, 60, 7.0, 10.0),
    (160, 65, 7.5, 10.5), (180, 70, 8.0, 11.0), (200, 75, 8.5, 11.5), (220, 80, 9.0, 12.5),
    (240, 85, 9.5, 13.0), (260, 90, 10.0, 14.0), (280, 95, 10.0, 15.0), (300, 100, 10.0, 16.0),
    (320, 100, 14.0, 17.5), (350, 100, 14.0, 16.0), (380, 102, 13.5, 16.0), (400, 110, 14.0, 18.0),
]


# ------------------------------------------------------------------- tubes ----
# EN 10219-2: outer corner radius 2t up to t = 6, 2.5t up to 10, 3t above; the inner
# radius is the outer one less t.
def radio_exterior(t):
    return 2 * t if t <= 6 else 2.5 * t if t <= 10 else 3 * t


# Area, second moment and plastic modulus about the axis parallel to the side b, for
# a hollow section h deep, b wide, wall t, outer radius ro.
def tubo_eje(h, b, t, ro):
    ri = ro - t
    ae, de, ie = enjuta(ro)
    ai, di, ii = enjuta(ri)
    hi, bi = h - 2 * t, b - 2 * t
    area = h * b - hi * bi - 4 * ae + 4 * ai
    inercia = ((b * h ** 3 - bi * hi ** 3) / 12
               - 4 * (ie + ae * (h / 2 - de) ** 2) + 4 * (ii + ai * (hi / 2 - di) ** 2))
    plastico = (b * h * h - bi * hi * hi) / 4 - 4 * ae * (h / 2 - de) + 4 * ai * (hi / 2 - di)
    return area, inercia, plastico


def tubo(h, b, t):
    ro = radio_exterior(t)
    area, ix, zx = tubo_eje(h, b, t, ro)
    _, iy, _ = tubo_eje(b, h, t, ro)
    a_cm, ix_cm, iy_cm = area / 100, ix / 1e4, iy / 1e4
    return a_cm, ix_cm, iy_cm, zx / 1e3, ro


def cuadrado(lado, t):
    a, i, _, z, ro = tubo(lado, lado, t)
    return {"Area": (a, 2), "Espesor": (t, 1), "Radio": (ro, 1), "Inercia": (i, 2),
            "ModuloSeccion": (i / (lado / 20), 2), "RadioGiro": (math.sqrt(i / a), 2),
            "MOduloPlastico": (z, 2)}


def rectangular(h, b, t):
    a, ix, iy, _, ro = tubo(h, b, t)
    return {"Area": (a, 2), "Espesor": (t, 1), "Radio": (ro, 1),
            "InerciaX": (ix, 2), "ModuloSeccionX": (ix / (h / 20), 2),
            "RadioGiroX": (math.sqrt(ix / a), 2),
            "InerciaY": (iy, 2), "ModuloSeccionY": (iy / (b / 20), 2),
            "RadioGiroY": (math.sqrt(iy / a), 2)}


SHS = [(40, [2, 3, 4]), (50, [3, 4, 5]), (60, [3, 4, 5]), (70, [3, 4, 5]), (80, [3, 4, 5, 6]),
       (90, [4, 5, 6]), (100, [4, 5, 6, 8]), (120, [5, 6, 8, 10]), (140, [5, 6, 8, 10]),
       (150, [6, 8, 10]), (160, [6, 8, 10]), (180, [6, 8, 10]), (200, [6, 8, 10, 12]),
       (250, [8, 10, 12]), (300, [10, 12])]
RHS = [(50, 30, [3]), (60, 40, [3, 4]), (80, 40, [3, 4]), (80, 60, [4, 5]), (100, 50, [4, 5]),
       (100, 60, [4, 5, 6]), (120, 60, [4, 5, 6]), (120, 80, [5, 6]), (140, 80, [5, 6, 8]),
       (150, 100, [5, 6, 8]), (160, 80, [5, 6, 8]), (180, 100, [6, 8]), (200, 100, [6, 8, 10]),
       (200, 120, [6, 8, 10]), (250, 150, [8, 10]), (300, 200, [8, 10, 12]), (400, 200, [10, 12])]


# ------------------------------------------------------------------- output ----
def numero(valor, decimales):
    texto = f"{round(valor, decimales):.{decimales}f}"
    return texto.rstrip("0").rstrip(".") if "." in texto else texto


def catalogo(archivo, plantilla, descripcion, fy, filas):
    assert len(descripcion) <= 70, descripcion
    campos = list(filas[0][1].keys())
    lineas = [f".read {plantilla}",
              "-- Generated by resources/catalogos/GenerarCatalogos.py from the dimensions of the",
              "-- published tables; edit the script, not this file.",
              "BEGIN;",
              "INSERT INTO GeneralPerfil (DescripcionTabla, ResistenciaFY) "
              f"VALUES ('{descripcion}', {fy});",
              f"INSERT INTO DatosPerfil (Numero, Designacion, {', '.join(campos)}) VALUES"]
    valores = []
    for n, (designacion, propiedades) in enumerate(filas, start=1):
        numeros = ", ".join(numero(*propiedades[c]) for c in campos)
        valores.append(f"  ({n}, '{designacion}', {numeros})")
    lineas.append(",\n".join(valores) + ";")
    lineas.append("COMMIT;")
    with open(os.path.join(IMAGEN, archivo + ".sql"), "w", encoding="utf-8") as f:
        f.write("\n".join(lineas) + "\n")


def tubo_nombre(h, b, t):
    return f"{h}x{b}x{numero(t, 1)}"


def main():
    catalogo("DobleTee_Sidor.pfl", "SeccionDobleTee.qor.sql",
             "Perfiles IPE 80 a 600 (EN 10365), acero S275", 2804,
             [(f"IPE {h}", doble_tee(h, b, tw, tf, r)) for h, b, tw, tf, r in IPE])
    catalogo("DobleTee_PropercaStandar.pfl", "SeccionDobleTee.qor.sql",
             "Perfiles HEA y HEB 100 a 600 (EN 10365), acero S355", 3620,
             [(f"HEA {n}", doble_tee(h, b, tw, tf, r)) for n, h, b, tw, tf, r in HEA]
             + [(f"HEB {n}", doble_tee(h, b, tw, tf, r)) for n, h, b, tw, tf, r in HEB])
    catalogo("DobleTee_PropercaPetrolera.pfl", "SeccionDobleTee.qor.sql",
             "Perfiles W150 a W610 (ASTM A6, métricos), acero A572 Gr 50", 3515,
             [(n, doble_tee(d, bf, tw, tf, r)) for n, d, bf, tw, tf, r in W])
    catalogo("U_Perfiles SIDOR.pfl", "SeccionU.qor.sql",
             "Perfiles UPN 80 a 400 (DIN 1026-1), acero S275", 2804,
             [(f"UPN {h}", canal(h, b, tw, tf)) for h, b, tw, tf in UPN])
    catalogo("Cuadrada_Conduven.pfl", "SeccionTubularCuadrada.qor.sql",
             "Tubos cuadrados conformados en frío (EN 10219-2), acero S355", 3620,
             [(tubo_nombre(l, l, t), cuadrado(l, t)) for l, espesores in SHS for t in espesores])
    catalogo("Rectangular_Conduven.pfl", "SeccionTubularRectangular.qor.sql",
             "Tubos rectangulares conformados en frío (EN 10219-2), acero S355", 3620,
             [(tubo_nombre(h, b, t), rectangular(h, b, t)) for h, b, espesores in RHS
              for t in espesores])


if __name__ == "__main__":
    main()
