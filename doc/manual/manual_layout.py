#!/usr/bin/python3
"""Lays out the user manual's HTML (made by pandoc) as the PDF, with WeasyPrint, and mends the page breaks that a
style sheet alone cannot rule, as a typesetter would:

- a table that fits on a page and would be broken where moving it whole to the next page leaves less than a third
  of a page empty is kept whole;
- a table broken with one or two rows of its body on either side of the break (rows of several lines escape the
  style sheet's rule) is broken before its last three rows, or starts the next page;
- a page that would end more than a fifth of its height early because the figure that follows does not fit in the
  room left has the figure moved after as few of the paragraphs, lists and tables that follow it as fill that room
  (past the headings of a section's parts with their text, never past a chapter's or a section's heading or another
  figure, so the figures keep their order and their section);
- a paragraph that leads into what follows it (it ends in a colon) is kept on the page of what it leads into;
- a short quoted name of the running text («Ошибки ввода чисел», «Выбрать/изменить …») is kept on one line, never
  broken at a line's or a page's end nor hyphenated (the reader takes it in as one word); a longer quoted text, as a
  message, and a name in a table's narrow column break as any text;
- a paragraph (or list item) with a justified line whose gaps between words widen past the bound below, as a name
  kept whole often leaves the line before it, has its words and letters set a little closer or further apart, the
  least change that leaves no such line in it (a typesetter's tracking, which moves the line breaks);
- a table whose rows continue a group (their first cell empty, the group named in the row that starts it, as the
  grades of the steel tables) and that breaks inside a group repeats the group's name in the first row after the
  break, so that a reader who lands on the next page knows what the rows are of;
- a word hyphenated across a page break (the reader stumbles on it, and the help window's search, which reads page by
  page, cannot find it) is kept whole and goes to the next line; where that would stretch the gaps of the page's last
  line past the bound below, the page ends a line earlier instead.

Each chapter starts a page, so each is laid out alone while it is mended, and made again after each mend, as a
mend moves everything after it; then the whole manual is laid out once more and written. What could not be mended, and
every justified line whose gaps widen past the bound below, is printed as a warning (the layout test on the
built PDF fails on them). Usage: manual_layout.py <pandoc's HTML> <folder of the chapters> <PDF to write>
"""
import collections
import re
import sys
import xml.etree.ElementTree as ET

import html5lib
import weasyprint

# Parts of a page's text height.
LEAST_TABLE_MOVE = 1 / 3   # a table moved whole to the next page may leave this much of a page empty, no more
LEAST_PAGE_FILL = 1 / 5    # a page after the contents may end this much of its height early, no more
# A justified line's gap between words may be this much of its letters' height, no more: a little under the layout
# test's 0.6, which reads the gaps from the PDF, where the letters' places are rounded.
GAP_OF_LINE_HEIGHT = 0.59
LETTERS_HEIGHT = 1.164     # em, the height of the text font's letters (DejaVu Sans: ascent and descent)
SPACE_WIDTH = 0.318        # em, the text font's space
BOLD_SPACE_WIDTH = 0.348   # em, its bold face's space
LEAST_ROWS_AT_BREAK = 3    # rows of a table's body on each side of a page break, no fewer
LONGEST_WHOLE_NAME = 25    # characters between the quotes of a name kept on one line, at most
# The spacings of a paragraph tried to mend a loose line, word spacing and letter spacing (em), from the least change:
# words from 0.08 em (a quarter of a blank) closer to 0.12 em further apart, letters 0.02 em either way.
SPACINGS = sorted(((word / 100, letter / 1000) for word in range(-8, 13, 2) for letter in range(-20, 21, 5)),
                  key=lambda spacing: abs(spacing[0]) / 0.08 + abs(spacing[1]) / 0.02)
MOST_PASSES = 60

# The blocks that a figure may be moved past: text and tables, which break across pages and fill the room before
# it, and the headings of a section's parts with them (never a chapter's or a section's heading, nor another
# figure, so that the figures stay in their section and in order).
PASSABLE_BLOCKS = ('p', 'ul', 'ol', 'table', 'pre', 'h3', 'h4')


def read_html(path):
    with open(path, 'rb') as source:
        return html5lib.parse(source, namespaceHTMLElements=False)


def body_of(root):
    return root.find('body')


def remove_class(element, name):
    element.set('class', ' '.join(other for other in element.get('class', '').split() if other != name))


def first_line(element):
    return text_of(element).split('\n')[0][:60]


def add_class(element, name):
    classes = element.get('class', '').split()
    if name not in classes:
        element.set('class', ' '.join(classes + [name]))


def text_of(element):
    return ''.join(element.itertext()).strip()


def mark_blocks(body):
    """Names every block of the body (data-block), so that its boxes are found again in every layout."""
    for index, block in enumerate(body):
        block.set('data-block', str(index))


def mark_lead_ins(body):
    """A paragraph that ends in a colon leads into the block after it: it is kept on that block's page."""
    blocks = list(body)
    for block, following in zip(blocks, blocks[1:]):
        if block.tag == 'p' and text_of(block).endswith(':') and following.tag in ('figure', 'table', 'ul', 'ol',
                                                                                   'div'):
            add_class(block, 'lead-in')


def quoted_names(element):
    """The quoted texts «…» that begin and end in the element's own text (its text and its children's tails, not inside
    a child): the places of the opening and the closing quote, (slot, offset) with the slot 0 for the element's text
    and k for the tail of its child k - 1, and the count of the characters between them. A quote inside a quote
    («Проверка «…»: …») belongs to the outer one."""
    # The element's content in order: its own characters with their places, each child as one piece of text.
    content = [((0, offset), character) for offset, character in enumerate(element.text or '')]
    for slot, child in enumerate(element, start=1):
        content.append((None, ''.join(child.itertext())))
        content.extend(((slot, offset), character) for offset, character in enumerate(child.tail or ''))
    found, depth, opening, length = [], 0, None, 0
    for place, piece in content:
        if place is None and ('«' in piece or '»' in piece):
            # A quote inside a child: the element's own quotes are not paired across it.
            depth = 0
        elif piece == '«':
            depth += 1
            if depth == 1:
                opening, length = place, 0
                continue
        elif piece == '»' and depth > 0:
            depth -= 1
            if depth == 0:
                found.append((opening, place, length))
                continue
        length += len(piece)
    return found


def wrap_slots(element, opening, closing, span):
    """Puts into the span the element's content from the opening place to the closing one, both quotes included."""
    children = list(element)

    def slot_text(slot):
        return (element.text if slot == 0 else children[slot - 1].tail) or ''

    def set_slot_text(slot, text):
        if slot == 0:
            element.text = text
        else:
            children[slot - 1].tail = text

    (first, start), (last, end) = opening, closing
    head, tail = slot_text(first), slot_text(last)
    if first == last:
        span.text, span.tail = head[start:end + 1], head[end + 1:]
    else:
        span.text = head[start:]
        moved = children[first:last]
        for child in moved:
            element.remove(child)
            span.append(child)
        moved[-1].tail, span.tail = tail[:end + 1], tail[end + 1:]
    set_slot_text(first, head[:start])
    element.insert(first, span)


def keep_names_whole(blocks):
    """Puts each short quoted name of the running text into a span of class name, which the style sheet keeps on one
    line unhyphenated. A table's narrow cells break their names as they must."""
    for block in blocks:
        in_tables = {inside for table in block.iter('table') for inside in table.iter()}
        for element in list(block.iter()):
            if element.tag in ('pre', 'code') or element in in_tables:
                continue
            # The last first, so that the places of those before stay where they were.
            for opening, closing, length in reversed(quoted_names(element)):
                if length <= LONGEST_WHOLE_NAME:
                    wrap_slots(element, opening, closing, ET.Element('span', {'class': 'name'}))


class PageBlocks:
    """The parts of the body's blocks that one page holds, top to bottom, with the page's text area."""

    def __init__(self, page):
        page_box = page._page_box
        root_box = next(child for child in page_box.children if child.element_tag == 'html')
        body_box = root_box.children[0]
        self.top = page_box.content_box_y()
        self.bottom = self.top + page_box.height
        self.height = page_box.height
        self.boxes = [box for box in body_box.children if box.element is not None and box.element.get('data-block')]

    def used_bottom(self):
        return max((box.border_box_y() + box.border_height() for box in self.boxes), default=self.top)

    def first(self):
        return self.boxes[0] if self.boxes else None


def block_id(box):
    return box.element.get('data-block')


def box_height(box):
    return box.margin_height()


def render(html, base_url):
    """Lays out the document whose root element is `html`."""
    text = '<!DOCTYPE html>\n' + ET.tostring(html, encoding='unicode', method='html')
    return weasyprint.HTML(string=text, base_url=base_url).render()


def find_chapter_start(pages):
    """The first page of the first chapter (after the title page and the contents)."""
    for number, page in enumerate(pages):
        first = page.first()
        if first is not None and first.element_tag == 'h1':
            return number
    return len(pages)


# A table broken across two pages: its block id, the page of its part before the break, the rows of its body on each
# side of the break, whether the whole table fits on a page, and the index of the first body row after the break.
BrokenTable = collections.namedtuple('BrokenTable', 'table page rows_before rows_after fits first_after')


def row_groups(part):
    """The row groups of a table's part (the box in the page's flow wraps the table itself)."""
    table = next(child for child in part.children if isinstance(child, weasyprint.formatting_structure.boxes.TableBox))
    return table.children


def body_rows(part):
    return sum(len(group.children) for group in row_groups(part) if not group.is_header)


def header_height(part):
    return sum(group.margin_height() for group in row_groups(part) if group.is_header)


def broken_tables(pages):
    """The tables broken across pages, first first."""
    found = []
    for number in range(len(pages) - 1):
        page, next_page = pages[number], pages[number + 1]
        if not page.boxes or next_page.first() is None:
            continue
        last, first = page.boxes[-1], next_page.first()
        if last.element_tag != 'table' or block_id(last) != block_id(first):
            continue
        parts = [box for later in pages for box in later.boxes if block_id(box) == block_id(last)]
        height = sum(box_height(part) for part in parts) - header_height(first) * (len(parts) - 1)
        first_after = sum(body_rows(part) for part in parts[:parts.index(last) + 1])
        found.append(BrokenTable(block_id(last), number, body_rows(last), body_rows(first), height <= page.height,
                                 first_after))
    return found


def leads_into_next(block):
    """Whether a block is kept on the page of the block after it: a heading, or a lead-in."""
    return block.tag in ('h2', 'h3', 'h4') or 'lead-in' in block.get('class', '').split()


def glued(block, following):
    """Whether no page break may come between two blocks' boxes: after a heading or a lead-in, before a table."""
    return leads_into_next(block.element) or following.element_tag == 'table'



def before_moved_table(page):
    """Whether the page begins with a table moved to it whole or from its first rows (by a mend, or by the style
    sheet, which keeps a table's first rows with the text that leads into it), or with the blocks glued to one."""
    for block, following in zip(page.boxes, page.boxes[1:] + [None]):
        classes = (block.element.get('class') or '').split()
        if 'breaks-page' in classes or block.element_tag == 'table':
            return True
        if following is None or not glued(block, following):
            return False
    return False


def early_page_end(pages, start, given_up):
    """The first page after the contents that ends more than a fifth of its height early, not before a chapter, and
    not given up; (page number, the box that begins the next page) or None."""
    for number in range(start, len(pages) - 1):
        page, next_page = pages[number], pages[number + 1]
        first = next_page.first()
        if first is None or first.element_tag == 'h1' or number in given_up:
            continue
        most_room = LEAST_TABLE_MOVE if before_moved_table(next_page) else LEAST_PAGE_FILL
        if page.bottom - page.used_bottom() > most_room * page.height:
            return number, first
    return None


def move_figure(body, pages, number, figure_box, moved):
    """Moves the figure that begins the page after page `number` past as few of the text blocks after it as fill
    the room left on that page (one more than last time, when a move did not fill it); False when it cannot move."""
    figure_id = block_id(figure_box)
    blocks = list(body)
    figure = next(block for block in blocks if block.get('data-block') == figure_id)
    index = blocks.index(figure)
    if index > 0 and 'lead-in' in blocks[index - 1].get('class', ''):
        return False
    following = []
    for block in blocks[index + 1:]:
        if block.tag not in PASSABLE_BLOCKS:
            break
        following.append(block)
    if not following:
        return False
    # The heights of the text blocks after the figure, summed over their parts on the pages.
    heights = {}
    for page in pages[number + 1:]:
        for box in page.boxes:
            heights[block_id(box)] = heights.get(block_id(box), 0.0) + box_height(box)
    room = pages[number].bottom - pages[number].used_bottom()
    count, filled = 0, 0.0
    # Never between a heading or a lead-in and what it leads into.
    while count < len(following) and (filled < room or (count > 0 and leads_into_next(following[count - 1]))):
        filled += heights.get(following[count].get('data-block'), 0.0)
        count += 1
    count = max(count, moved.get(figure_id, 0) + 1)
    if count > len(following):
        return False
    moved[figure_id] = count
    body.remove(figure)
    body.insert(index + count, figure)
    return True


LineBox = weasyprint.formatting_structure.boxes.LineBox
TextBox = weasyprint.formatting_structure.boxes.TextBox


def line_boxes(box):
    """The lines of text inside a box, in the order of the document."""
    if isinstance(box, LineBox):
        yield box
        return
    for child in getattr(box, 'children', None) or []:
        yield from line_boxes(child)


def texts_of(box):
    """The runs of text inside a box (a line, a block), in the order of the document."""
    return [child for child in box.descendants() if isinstance(child, TextBox)]


def too_wide(line):
    """Whether a justified line's gaps between words are wider than the bound of its letters' height. A gap is the
    blank of its text's face with the word and letter spacing and the justification's share; but a run of text that
    begins with a blank (after a bold word, a quoted name or an index) is drawn half a share to the left of its place,
    so that its first gap is narrower and the gap after its last blank, before the next run, wider by that half."""
    texts = texts_of(line)
    for index, text in enumerate(texts):
        spacing = getattr(text, 'justification_spacing', 0)
        size = text.style['font_size']
        letters = text.style['letter_spacing']
        space = (BOLD_SPACE_WIDTH if text.style['font_weight'] >= 600 else SPACE_WIDTH) * size
        gap = space + text.style['word_spacing'] + 2 * (0 if letters == 'normal' else letters) + spacing
        if text.text.startswith(' ') and text.text.endswith(' ') and index + 1 < len(texts):
            gap += spacing / 2
        if spacing and gap > GAP_OF_LINE_HEIGHT * LETTERS_HEIGHT * size:
            return True
    return False


def add_style(element, declaration):
    """Adds a declaration to the element's own style."""
    style = element.get('style', '').strip().rstrip(';')
    element.set('style', (style + '; ' if style else '') + declaration)


def spacing_tried(element):
    """What marks a paragraph's spacing as tried: its content as it is (a word kept whole since, which moves its line
    breaks, has it tried again)."""
    return 'spacing', ET.tostring(element, encoding='unicode')


def loose_paragraphs(pages, chapter, decided):
    """The paragraphs and list items of a chapter's pages with a justified line too loose whose spacing was not tried
    yet as they are, first first: (page number, block, element)."""
    found = []
    for number, page in enumerate(pages):
        for box in page.boxes:
            for line in line_boxes(box):
                path = element_path(box.element, line.element) if too_wide(line) else None
                if path is None:
                    continue
                block = next(block for block in chapter if block.get('data-block') == block_id(box))
                element = follow(block, path)
                if spacing_tried(element) not in decided and all(element is not other for _, _, other in found):
                    found.append((number, block, element))
    return found


def mend_spacing(root, block, element, base_url, report):
    """Gives a paragraph or list item with a line too loose the least change of its spacing (SPACINGS) that leaves
    none of the block's lines too loose, the block laid out alone (its lines break as in the chapter); whether one
    does."""
    style = element.get('style')
    for word, letter in SPACINGS[1:]:
        add_style(element, 'word-spacing: %gem; letter-spacing: %gem' % (word, letter))
        if not any(too_wide(line) for page in render_blocks(root, [block], base_url).pages
                   for line in line_boxes(page._page_box)):
            report.append('spacing %+g em between words, %+g em between letters: %s' % (word, letter,
                                                                                      first_line(element)))
            return True
        if style is None:
            element.attrib.pop('style')
        else:
            element.set('style', style)
    return False


def stretched_lines(document):
    """The justified lines whose gaps between words are wider than the bound of their letters' height: (page, text)."""
    found = []
    for number, page in enumerate(document.pages):
        for line in line_boxes(page._page_box):
            if too_wide(line):
                found.append((number + 1, ''.join(text.text for text in texts_of(line))))
    return found


def foot_line(page):
    """The lowest line of text on a page, with the box of the block it is in; (None, None) on a page without text."""
    lowest, found = None, (None, None)
    for block in page.boxes:
        for line in line_boxes(block):
            bottom = line.position_y + line.height
            if lowest is None or bottom > lowest:
                lowest, found = bottom, (block, line)
    return found


def hyphenated_foot(pages, number):
    """The run of text that ends the page in a word hyphenated onto the next page, or None."""
    block, line = foot_line(pages[number])
    texts = texts_of(line) if line is not None else []
    if texts and texts[-1].text.endswith(texts[-1].style['hyphenate_character']):
        return texts[-1]
    return None


def element_path(root, target):
    """The indices of the elements that lead from an element down to one inside it, or None."""
    if root is target:
        return []
    for index, child in enumerate(root):
        path = element_path(child, target)
        if path is not None:
            return [index] + path
    return None


def follow(root, path):
    for index in path:
        root = root[index]
    return root


def keep_word_whole(root, chapter, pages, number, base_url, report):
    """Keeps whole the word that page `number` ends in, hyphenated onto the next page: it goes to the next line. If
    that stretches the page's last line, the page ends a line earlier instead (the paragraph keeps one more line on
    the next page). Whether it changed the chapter."""
    fragment = hyphenated_foot(pages, number)
    layout_element = fragment.element
    # The runs of text of the same element, in order: the word's part after the hyphen is in the first one after it.
    runs = [text for page in pages for box in page.boxes for text in texts_of(box) if text.element is layout_element]
    at = next(index for index, run in enumerate(runs) if run is fragment)
    head = re.search(r'(\w+)\W?$', fragment.text)
    tail = re.match(r'\w+', runs[at + 1].text) if at + 1 < len(runs) else None
    if head is None or tail is None:
        return False
    word = head.group(1) + tail.group(0)
    pattern = re.compile(r'(?<!\w)' + re.escape(word) + r'(?!\w)')
    # Which of the element's places of the word it is: the count of the places before it.
    before = ''.join(run.text[:-1] if run.text.endswith(run.style['hyphenate_character']) else run.text + ' '
                     for run in runs[:at]) + fragment.text[:head.start(1)]
    place = len(pattern.findall(before))

    block_box = next(box for box in pages[number].boxes if layout_element in box.element.iter())
    block = next(block for block in chapter if block.get('data-block') == block_id(block_box))
    path = element_path(block_box.element, layout_element)
    element = follow(block, path)
    # The element's own texts: its text, then each child's tail; the word goes into a span of its own.
    for node in [None] + list(element):
        text = element.text if node is None else node.tail
        matches = list(pattern.finditer(text or ''))
        if place < len(matches):
            break
        place -= len(matches)
    else:
        return False
    match = matches[place]
    span = ET.Element('span', {'class': 'whole'})
    span.text, span.tail = word, text[match.end():]
    if node is None:
        element.text = text[:match.start()]
        element.insert(0, span)
    else:
        node.tail = text[:match.start()]
        element.insert(list(element).index(node) + 1, span)
    _, line = foot_line(PageBlocks(render_blocks(root, chapter, base_url).pages[number]))
    if line is None or not too_wide(line):
        report.append('word kept whole at a page break: ' + word)
        return True

    # Kept whole, the word leaves the page's last line too loose: the word stays as it was, and the paragraph (or
    # list item) that holds the line keeps one line more on the next page.
    element.remove(span)
    if node is None:
        element.text = text
    else:
        node.tail = text
    while path and follow(block_box.element, path).tag not in ('p', 'li'):
        path = path[:-1]
    container = follow(block, path)
    if 'widows' in container.get('style', ''):
        return False
    layout_container = follow(block_box.element, path)
    lines_after = sum(lines_of(box, layout_container) for box in pages[number + 1].boxes)
    add_style(container, 'widows: %d' % (lines_after + 1))
    report.append('page ended a line earlier before a hyphenated word: ' + word)
    return True


def lines_of(box, element):
    """The lines of text of an element's boxes inside a box."""
    lines = 0
    for child in getattr(box, 'children', None) or []:
        if isinstance(child, LineBox):
            lines += 1 if box.element is element else 0
        else:
            lines += lines_of(child, element)
    return lines


def render_blocks(root, blocks, base_url):
    """Lays out the given blocks alone, in a page of the manual's head (its style sheet)."""
    html = ET.Element(root.tag, root.attrib)
    html.append(root.find('head'))
    body = ET.SubElement(html, 'body', body_of(root).attrib)
    body.extend(blocks)
    return render(html, base_url)


def chapters_of(blocks):
    """The blocks before the first chapter (the title and the contents), and each chapter's blocks."""
    chapters = [[]]
    for block in blocks:
        if block.tag == 'h1':
            chapters.append([])
        chapters[-1].append(block)
    return chapters[0], chapters[1:]


def mend_table(root, chapter, base_url, broken, decided, report):
    """Mends a table's page break, if it needs and was not yet given a mend; whether it did."""
    element = next(block for block in chapter if block.get('data-block') == broken.table)
    rows = element.find('tbody').findall('tr')
    if broken.fits and (broken.table, 'whole') not in decided:
        # Kept whole, the table goes to the next page with the blocks glued to it; it stays so where that leaves
        # less than a third of the page empty.
        decided.add((broken.table, 'whole'))
        add_class(element, 'kept-whole')
        page = PageBlocks(render_blocks(root, chapter, base_url).pages[broken.page])
        if page.bottom - page.used_bottom() < LEAST_TABLE_MOVE * page.height:
            report.append('table kept whole: ' + first_line(element))
            return True
        remove_class(element, 'kept-whole')
    if broken.rows_before < LEAST_ROWS_AT_BREAK and (broken.table, 'later') not in decided:
        # One or two rows before the break (a row of several lines escapes the style sheet's rule): the table
        # starts the next page, with the headings and the lead-in before it.
        decided.add((broken.table, 'later'))
        start = chapter.index(element)
        while start > 0 and leads_into_next(chapter[start - 1]):
            start -= 1
        add_class(chapter[start], 'breaks-page')
        report.append('table moved to the next page: ' + first_line(element))
        return True
    if broken.rows_after < LEAST_ROWS_AT_BREAK and (broken.table, 'earlier') not in decided:
        decided.add((broken.table, 'earlier'))
        if len(rows) < 2 * LEAST_ROWS_AT_BREAK:
            add_class(element, 'kept-whole')
            report.append('table kept whole: ' + first_line(element))
        else:
            # The break comes earlier: the last three rows go to the next page.
            add_class(rows[len(rows) - LEAST_ROWS_AT_BREAK], 'breaks-page')
            report.append('table broken earlier: ' + first_line(element))
        return True
    if broken.first_after < len(rows) and name_group(rows, broken.first_after):
        report.append('group named after a break: ' + first_line(rows[broken.first_after]))
        return True
    return False


def first_cell(row):
    return next(iter(row), None)


def name_group(rows, index):
    """Writes into the row's empty first cell the name of the group it continues (the nearest first cell above that
    is not empty); whether it did."""
    cell = first_cell(rows[index])
    if cell is None or text_of(cell) or len(cell):
        return False
    for row in reversed(rows[:index]):
        above = first_cell(row)
        if above is not None and text_of(above):
            cell.text = text_of(above)
            return True
    return False


def unnamed_continuations(pages, body):
    """The broken tables whose first row after a break has an empty first cell: (page, the row's text)."""
    found = []
    for broken in broken_tables(pages):
        table = next(block for block in body if block.get('data-block') == broken.table)
        rows = table.find('tbody').findall('tr')
        if broken.first_after < len(rows):
            cell = first_cell(rows[broken.first_after])
            if cell is not None and not text_of(cell):
                found.append((broken.page + 2, first_line(rows[broken.first_after])))
    return found


def mend_chapter(root, chapter, base_url, report):
    """Lays out one chapter alone (a chapter starts a page, so its pages are the same as in the whole manual) and
    mends its page breaks one at a time, the first first, as each mend moves what comes after it."""
    decided, moved, given_up = set(), {}, set()
    for _ in range(MOST_PASSES):
        pages = [PageBlocks(page) for page in render_blocks(root, chapter, base_url).pages]
        faults = [(broken.page, 0, broken) for broken in broken_tables(pages)]
        early = early_page_end(pages, 0, given_up)
        if early is not None:
            faults.append((early[0], 1, early[1]))
        hyphenated = next((number for number in range(len(pages) - 1)
                           if (number, 'word') not in decided and hyphenated_foot(pages, number) is not None), None)
        if hyphenated is not None:
            faults.append((hyphenated, 2, None))
        loose = loose_paragraphs(pages, chapter, decided)
        if loose:
            faults.append((loose[0][0], 3, loose))
        for number, kind, fault in sorted(faults, key=lambda fault: fault[:2]):
            if kind == 0 and mend_table(root, chapter, base_url, fault, decided, report):
                break
            if kind == 1:
                if fault.element_tag == 'figure' and move_figure(chapter, pages, number, fault, moved):
                    report.append('figure moved: ' + first_line(fault.element))
                    break
                given_up.add(number)
                break
            if kind == 2:
                if not keep_word_whole(root, chapter, pages, number, base_url, report):
                    decided.add((number, 'word'))
                break
            if kind == 3:
                # Each paragraph's lines break whatever the others do: all are mended before the chapter is laid
                # out again.
                for _, block, element in fault:
                    decided.add(spacing_tried(element))
                    mend_spacing(root, block, element, base_url, report)
                    decided.add(spacing_tried(element))
                break
        else:
            return


def main(html_path, chapters_folder, pdf_path):
    root = read_html(html_path)
    body = body_of(root)
    mark_blocks(body)
    mark_lead_ins(body)
    base_url = chapters_folder.rstrip('/') + '/'

    front, chapters = chapters_of(list(body))
    keep_names_whole([block for chapter in chapters for block in chapter])
    report = []
    for chapter in chapters:
        mend_chapter(root, chapter, base_url, report)
    for block in list(body):
        body.remove(block)
    body.extend(front + [block for chapter in chapters for block in chapter])
    for line in report:
        print('manual_layout: ' + line)

    document = render(root, base_url)
    pages = [PageBlocks(page) for page in document.pages]
    start = find_chapter_start(pages)
    checked = set()
    while True:
        early = early_page_end(pages, start, checked)
        if early is None:
            break
        number, first = early
        checked.add(number)
        print('manual_layout: warning: page %d ends early, before "%s"' % (number + 1, text_of(first.element)[:50]),
              file=sys.stderr)
    for page_number, line in stretched_lines(document):
        print('manual_layout: warning: page %d: a justified line with wide gaps: "%s"' % (page_number, line),
              file=sys.stderr)
    for number in range(len(pages) - 1):
        fragment = hyphenated_foot(pages, number)
        if fragment is not None:
            print('manual_layout: warning: page %d ends in a hyphenated word: "%s"' % (number + 1, fragment.text),
                  file=sys.stderr)
    for page_number, row in unnamed_continuations(pages, body):
        print('manual_layout: warning: page %d: a table goes on without naming its group: "%s"' % (page_number, row),
              file=sys.stderr)
    document.write_pdf(pdf_path)


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
