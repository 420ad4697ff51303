-- Marks the tables that are short enough to be kept whole on one page: it puts each in a block of the class
-- short-table, which the style sheet keeps from breaking. A longer table breaks between its rows, so that it does
-- not leave much of a page empty before it.
--
-- A table's height is estimated as the layout sets it: the columns share the text width in proportion to their
-- longest texts (none narrower than its longest word), each row is as tall as its tallest cell, and a row's lines
-- are its cell's letters over its column's letters to a line.
local letters_per_line = 115 -- letters of the tables' 8.5-pt text across the text width
local line_height = 4.2      -- mm, a line of a cell
local row_padding = 2.5      -- mm, a row's padding and rule
local most_height = 40       -- mm, about a sixth of a page: the tallest table kept whole

local function letters(text)
  return utf8.len(text) or #text
end

local function longest_word(text)
  local longest = 0
  for word in text:gmatch('%S+') do
    longest = math.max(longest, letters(word))
  end
  return longest
end

-- The rows of a table (its header's and its bodies'), each as the texts of its cells.
local function row_texts(table)
  local rows = {}
  local function add(row)
    local texts = {}
    for _, cell in ipairs(row.cells) do
      texts[#texts + 1] = pandoc.utils.stringify(cell.contents)
    end
    rows[#rows + 1] = texts
  end
  for _, row in ipairs(table.head.rows) do
    add(row)
  end
  for _, body in ipairs(table.bodies) do
    for _, row in ipairs(body.body) do
      add(row)
    end
  end
  return rows
end

local function estimated_height(rows)
  local longest, narrowest, total = {}, {}, 0
  for _, texts in ipairs(rows) do
    for column, text in ipairs(texts) do
      longest[column] = math.max(longest[column] or 1, letters(text))
      narrowest[column] = math.max(narrowest[column] or 1, longest_word(text))
    end
  end
  for _, length in pairs(longest) do
    total = total + length
  end
  local height = 0
  for _, texts in ipairs(rows) do
    local tallest = 1
    for column, text in ipairs(texts) do
      local width = math.max(narrowest[column], letters_per_line * longest[column] / total)
      tallest = math.max(tallest, math.ceil(letters(text) / width))
    end
    height = height + tallest * line_height + row_padding
  end
  return height
end

function Table(table)
  if estimated_height(row_texts(table)) <= most_height then
    return pandoc.Div({table}, pandoc.Attr('', {'short-table'}))
  end
end
