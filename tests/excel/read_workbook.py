#!/usr/bin/python3
"""Reads a workbook with openpyxl and prints what a user of it would see as
JSON: per worksheet its cells with their formats, merges (also as written, to
catch duplicates), column widths, row heights, page set-up, page breaks,
gridlines, selection and pictures; and the active worksheet."""
import json
import re
import sys
import zipfile

import openpyxl
from openpyxl.utils import get_column_letter
from openpyxl.worksheet.merge import MergedCellRange
from openpyxl.worksheet.worksheet import Worksheet

# openpyxl replaces the cells of a merge by placeholders that copy the edges of
# the first cell, and gives the first cell the edges of the last; keep every
# cell as the file has it instead.
Worksheet._clean_merge_range = lambda self, mcr: None
MergedCellRange._get_borders = lambda self: None


def colour(font):
    c = font.color
    if c is None or c.type != "rgb":
        return None
    return c.rgb


def side(s):
    return s.style if s is not None else None


def dump_cell(cell):
    out = {
        "value": cell.value,
        "type": cell.data_type,
        "font": {"name": cell.font.name, "size": cell.font.sz, "color": colour(cell.font), "bold": bool(cell.font.b)},
        "align": cell.alignment.horizontal,
        "shrink": bool(cell.alignment.shrink_to_fit),
        "wrap": bool(cell.alignment.wrap_text),
        "format": cell.number_format,
        "borders": {
            "left": side(cell.border.left),
            "right": side(cell.border.right),
            "top": side(cell.border.top),
            "bottom": side(cell.border.bottom),
        },
    }
    return out


def raw_merges(path, index):
    with zipfile.ZipFile(path) as z:
        xml = z.read("xl/worksheets/sheet%d.xml" % (index + 1)).decode("utf-8")
    return re.findall(r'<mergeCell ref="([^"]+)"', xml)


def main(path):
    wb = openpyxl.load_workbook(path)
    sheets = []
    for index, ws in enumerate(wb.worksheets):
        cells = {}
        for (row, col), cell in ws._cells.items():
            cells["%s%d" % (get_column_letter(col), row)] = dump_cell(cell)
        widths = {}
        for dim in ws.column_dimensions.values():
            if dim.min is None:
                continue
            for col in range(dim.min, dim.max + 1):
                widths[get_column_letter(col)] = dim.width
        heights = {str(r): d.height for r, d in ws.row_dimensions.items() if d.height is not None}
        props = ws.sheet_properties.pageSetUpPr
        selection = ws.sheet_view.selection[0] if ws.sheet_view.selection else None
        sheets.append({
            "name": ws.title,
            "cells": cells,
            "merges": sorted(str(r) for r in ws.merged_cells.ranges),
            "rawMerges": raw_merges(path, index),
            "widths": widths,
            "heights": heights,
            "fitToPage": bool(props.fitToPage) if props is not None else False,
            # 1 is the file's default, which is not written.
            "fitToWidth": ws.page_setup.fitToWidth if ws.page_setup.fitToWidth is not None else 1,
            "fitToHeight": ws.page_setup.fitToHeight if ws.page_setup.fitToHeight is not None else 1,
            "paperSize": ws.page_setup.paperSize,
            "orientation": ws.page_setup.orientation,
            "centerHorizontally": bool(ws.print_options.horizontalCentered),
            "rowBreaks": [b.id for b in ws.row_breaks.brk],
            "colBreaks": [b.id for b in ws.col_breaks.brk],
            "gridlines": ws.sheet_view.showGridLines is not False,
            "selection": selection.sqref if selection is not None else None,
            "activeCell": selection.activeCell if selection is not None else None,
            "pictures": [{"col": img.anchor._from.col, "row": img.anchor._from.row,
                          "width": img.width, "height": img.height} for img in ws._images],
        })
    json.dump({"sheets": sheets, "active": wb.index(wb.active)}, sys.stdout, ensure_ascii=False, default=str)


if __name__ == "__main__":
    main(sys.argv[1])
