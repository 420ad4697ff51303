# The user manual ships next to the program as "Руководство Пользователя Dorvant v.2.2.pdf". Its text is kept as
# Russian Markdown in doc/manual (the chapters in the order listed below, a style sheet and a layout script); pandoc
# turns it into HTML in the build folder, and the layout script lays that out as the PDF with WeasyPrint's Python
# module, mending the page breaks that the style sheet cannot rule (manual_layout.py says which). The chapters name
# their pictures as figures/<name>.png, found from doc/manual; nothing is written into the source tree. The build
# remakes the PDF whenever a chapter, the style, the script or a picture changes. The window tests check the built
# PDF's page layout (user_manual_layout_test.cpp).
find_program(DORVANT_PANDOC pandoc)
find_program(DORVANT_WEASYPRINT weasyprint)
foreach(tool IN ITEMS PANDOC WEASYPRINT)
  if(NOT DORVANT_${tool})
    string(TOLOWER ${tool} package)
    message(FATAL_ERROR "The user manual is built with pandoc and WeasyPrint, and ${package} was not found. "
      "Install it with scripts/setup (Debian package ${package}), then configure again.")
  endif()
endforeach()

# The manual is justified and hyphenated (hyphens: auto, lang ru). WeasyPrint hyphenates through pyphen, which on
# Debian reads the patterns of the hyphen-* packages in /usr/share/hyphen; with no Russian patterns it breaks no
# Russian word, and the justified lines stretch. Ask the Python that runs WeasyPrint (its script's first line), which
# also runs the layout script, whether it has the modules that script uses and pyphen a dictionary for Russian, as
# WeasyPrint looks it up.
set(russian_hyphenation_found FALSE)
set(russian_hyphenation_doubt "")
file(STRINGS ${DORVANT_WEASYPRINT} weasyprint_first_line LIMIT_COUNT 1)
if(weasyprint_first_line MATCHES "^#![ \t]*(.+)$")
  separate_arguments(weasyprint_python UNIX_COMMAND "${CMAKE_MATCH_1}")
  execute_process(
    COMMAND ${weasyprint_python} -c
      "import html5lib, weasyprint, pyphen, sys; sys.exit(0 if pyphen.language_fallback('ru') else 3)"
    RESULT_VARIABLE russian_hyphenation_check
    OUTPUT_QUIET ERROR_VARIABLE russian_hyphenation_error ERROR_STRIP_TRAILING_WHITESPACE)
  if(russian_hyphenation_check EQUAL 0)
    set(russian_hyphenation_found TRUE)
  elseif(NOT russian_hyphenation_check EQUAL 3)
    set(russian_hyphenation_doubt
      " (asking ${weasyprint_python} failed: ${russian_hyphenation_check} ${russian_hyphenation_error})")
  endif()
else()
  set(russian_hyphenation_doubt " (the first line of ${DORVANT_WEASYPRINT} names no Python that runs it)")
endif()
if(NOT russian_hyphenation_found)
  message(FATAL_ERROR "The user manual is hyphenated by WeasyPrint with pyphen's Russian hyphenation patterns, which "
    "were not found${russian_hyphenation_doubt}: without them the justified lines stretch. Install them with "
    "scripts/setup (Debian package hyphen-ru, /usr/share/hyphen/hyph_ru_RU.dic), then configure again.")
endif()

set(manual_dir ${PROJECT_SOURCE_DIR}/doc/manual)
set(manual_chapters
  01-introduction.md
  02-start.md
  03-main-window.md
  04-dialogs.md
  05-calculation.md
  06-files-report.md
  07-additional-impacts.md
  08-messages.md
  09-example.md
  example_results.md
  10-example-reading.md)
list(TRANSFORM manual_chapters PREPEND ${manual_dir}/)
set(manual_css ${manual_dir}/manual.css)
set(manual_layout ${manual_dir}/manual_layout.py)
# The pictures that the chapters show (scripts/manual-figures makes them); a new or changed one remakes the PDF.
file(GLOB manual_figures CONFIGURE_DEPENDS ${manual_dir}/figures/*.png)
set(manual_html ${CMAKE_CURRENT_BINARY_DIR}/user_manual/manual.html)
set(manual_pdf "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Руководство Пользователя Dorvant v.2.2.pdf")

add_custom_command(OUTPUT ${manual_pdf}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY} ${CMAKE_CURRENT_BINARY_DIR}/user_manual
  COMMAND ${DORVANT_PANDOC} --from=markdown --to=html5 --standalone --toc --toc-depth=2 --columns=10000
    --metadata=lang:ru --css=${manual_css} --output=${manual_html} ${manual_chapters}
  COMMAND ${weasyprint_python} ${manual_layout} ${manual_html} ${manual_dir} ${manual_pdf}
  DEPENDS ${manual_chapters} ${manual_css} ${manual_layout} ${manual_figures}
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  COMMENT "Making the user manual (pandoc, WeasyPrint)"
  VERBATIM)
add_custom_target(dorvant_user_manual ALL DEPENDS ${manual_pdf})
