#!/usr/bin/python3
"""Reads an exported workbook with openpyxl and prints as JSON what its user
finds on opening it: the worksheets in order with their names, the cell
values, gridlines and selection; the active worksheet; and every picture with
the cell its top left corner sits on, the size it is shown at (from the
drawing's extent, in pixels) and its own pixels as a base64 PNG."""
import base64
import json
import re
import sys
import zipfile

import openpyxl
from openpyxl.utils import get_column_letter

EMU_PER_PIXEL = 9525


def drawing_of(z, index):
    """The drawing part of worksheet `index` (0-based), or None."""
    rels = "xl/worksheets/_rels/sheet%d.xml.rels" % (index + 1)
    if rels not in z.namelist():
        return None
    m = re.search(r'Target="\.\./drawings/(drawing\d+\.xml)"', z.read(rels).decode("utf-8"))
    return "xl/drawings/" + m.group(1) if m else None


def pictures_of(z, index):
    drawing = drawing_of(z, index)
    if drawing is None:
        return []
    xml = z.read(drawing).decode("utf-8")
    rels_name = drawing.replace("drawings/", "drawings/_rels/") + ".rels"
    rels = dict(re.findall(r'Id="([^"]+)"[^>]*Target="\.\./media/([^"]+)"', z.read(rels_name).decode("utf-8")))
    out = []
    for anchor in re.findall(r"<xdr:twoCellAnchor.*?</xdr:twoCellAnchor>", xml, re.S):
        col = int(re.search(r"<xdr:from><xdr:col>(\d+)</xdr:col>", anchor).group(1))
        row = int(re.search(r"<xdr:from>.*?<xdr:row>(\d+)</xdr:row>", anchor, re.S).group(1))
        cx, cy = re.search(r'<a:ext cx="(\d+)" cy="(\d+)"', anchor).groups()
        embed = re.search(r'r:embed="([^"]+)"', anchor).group(1)
        out.append({
            "anchor": "%s%d" % (get_column_letter(col + 1), row + 1),
            "width": int(cx) / EMU_PER_PIXEL,
            "height": int(cy) / EMU_PER_PIXEL,
            "png": base64.b64encode(z.read("xl/media/" + rels[embed])).decode("ascii"),
        })
    return out


def main(path):
    wb = openpyxl.load_workbook(path)
    sheets = []
    with zipfile.ZipFile(path) as z:
        for index, ws in enumerate(wb.worksheets):
            values = {}
            for (row, col), cell in ws._cells.items():
                if cell.value is not None:
                    values["%s%d" % (get_column_letter(col), row)] = cell.value
            selection = ws.sheet_view.selection[0] if ws.sheet_view.selection else None
            sheets.append({
                "name": ws.title,
                "values": values,
                "cellCount": len(ws._cells),
                "gridlines": ws.sheet_view.showGridLines is not False,
                "selection": selection.sqref if selection is not None else None,
                "activeCell": selection.activeCell if selection is not None else None,
                "openpyxlPictures": len(ws._images),
                "pictures": pictures_of(z, index),
            })
    json.dump({"sheets": sheets, "active": wb.index(wb.active)}, sys.stdout, ensure_ascii=False, default=str)


if __name__ == "__main__":
    main(sys.argv[1])
