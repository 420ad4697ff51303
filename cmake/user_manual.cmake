# The user manual ships next to the program as "Руководство Пользователя Dorvant v.2.2.pdf". Its text is kept as
# Russian Markdown in doc/manual (the chapters in the order listed below, and a style sheet); pandoc turns it into
# HTML and WeasyPrint lays that out as the PDF. The build remakes the PDF whenever a chapter, the style or a picture
# changes. pandoc runs in doc/manual, so that the chapters name their pictures as figures/<name>.png.
find_program(DORVANT_PANDOC pandoc)
find_program(DORVANT_WEASYPRINT weasyprint)
foreach(tool IN ITEMS PANDOC WEASYPRINT)
  if(NOT DORVANT_${tool})
    string(TOLOWER ${tool} package)
    message(FATAL_ERROR "The user manual is built with pandoc and WeasyPrint, and ${package} was not found. "
      "Install it with scripts/setup (Debian package ${package}), then configure again.")
  endif()
endforeach()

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
# The pictures that the chapters show (scripts/manual-figures makes them); a new or changed one remakes the PDF.
file(GLOB manual_figures CONFIGURE_DEPENDS ${manual_dir}/figures/*.png)
set(manual_pdf "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/Руководство Пользователя Dorvant v.2.2.pdf")

add_custom_command(OUTPUT ${manual_pdf}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}
  COMMAND ${DORVANT_PANDOC} --from=markdown --to=html5 --standalone --toc --toc-depth=2 --columns=10000
    --metadata=lang:ru --css=${manual_css} --pdf-engine=${DORVANT_WEASYPRINT}
    --output=${manual_pdf} ${manual_chapters}
  DEPENDS ${manual_chapters} ${manual_css} ${manual_figures}
  WORKING_DIRECTORY ${manual_dir}
  COMMENT "Making the user manual (pandoc, WeasyPrint)"
  VERBATIM)
add_custom_target(dorvant_user_manual ALL DEPENDS ${manual_pdf})
