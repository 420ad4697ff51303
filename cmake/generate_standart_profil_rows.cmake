# Turns the rolled I-beam catalogue (data/rolled_i_beams_gost_r_57837.csv) into the C++ table that the program
# compiles in. Run as a script: cmake -DINPUT=<csv> -DOUTPUT=<cpp> -P generate_standart_profil_rows.cmake
#
# The file is checked before anything is written, so a damaged catalogue stops the build instead of reaching a
# calculation: the header must be the expected one, every line must have 17 fields, the series codes 11..16 must come
# in ascending order with the profile indices 0, 1, 2, ... within each series, every name must be plain text, and the
# 14 values of a profile must be either all positive decimal numbers or all empty (a profile whose sizes are unknown).
cmake_minimum_required(VERSION 3.25)

if(NOT DEFINED INPUT OR NOT DEFINED OUTPUT)
  message(FATAL_ERROR "usage: cmake -DINPUT=<csv> -DOUTPUT=<cpp> -P generate_standart_profil_rows.cmake")
endif()

set(expected_header "series_code,index,name,h,b,t_w,t_f,A,mass,I_x,W_x,S_x,i_x,I_y,W_y,i_y,r")
# A positive decimal without leading zeros: it goes into the C++ source as written, where 010 would be octal.
set(number_regex "^(0|[1-9][0-9]*)(\\.[0-9]+)?$")

file(STRINGS "${INPUT}" lines ENCODING UTF-8)
list(LENGTH lines line_count)
if(line_count LESS 2)
  message(FATAL_ERROR "${INPUT}: no profiles")
endif()
list(GET lines 0 header)
if(NOT header STREQUAL expected_header)
  message(FATAL_ERROR "${INPUT}: unexpected header '${header}'")
endif()
list(REMOVE_AT lines 0)

set(body "")
set(previous_code 0)
set(next_index 0)
set(line_number 1)
foreach(line IN LISTS lines)
  math(EXPR line_number "${line_number} + 1")
  string(REPLACE "," ";" fields "${line}")
  list(LENGTH fields field_count)
  if(NOT field_count EQUAL 17)
    message(FATAL_ERROR "${INPUT}:${line_number}: ${field_count} fields instead of 17")
  endif()
  list(GET fields 0 code)
  list(GET fields 1 index)
  list(GET fields 2 name)
  list(SUBLIST fields 3 14 values)

  if(NOT code MATCHES "^1[1-6]$")
    message(FATAL_ERROR "${INPUT}:${line_number}: series code '${code}' is not 11..16")
  endif()
  if(code LESS previous_code)
    message(FATAL_ERROR "${INPUT}:${line_number}: series ${code} after series ${previous_code}")
  elseif(code GREATER previous_code)
    set(previous_code ${code})
    set(next_index 0)
  endif()
  if(NOT index STREQUAL "${next_index}")
    message(FATAL_ERROR "${INPUT}:${line_number}: index '${index}' where ${next_index} is due")
  endif()
  math(EXPR next_index "${next_index} + 1")
  if(name STREQUAL "" OR name MATCHES "[\"\\\\ ]")
    message(FATAL_ERROR "${INPUT}:${line_number}: bad profile name '${name}'")
  endif()

  set(filled 0)
  set(empty 0)
  foreach(value IN LISTS values)
    if(value STREQUAL "")
      math(EXPR empty "${empty} + 1")
    elseif(value MATCHES "${number_regex}" AND NOT value MATCHES "^[0.]+$")
      math(EXPR filled "${filled} + 1")
    else()
      message(FATAL_ERROR "${INPUT}:${line_number}: '${value}' is not a positive decimal number")
    endif()
  endforeach()
  if(filled EQUAL 14)
    list(JOIN values ", " joined)
    string(APPEND body "        {${code}, \"${name}\", true, {${joined}}},\n")
  elseif(empty EQUAL 14)
    string(APPEND body "        {${code}, \"${name}\", false, {}},\n")
  else()
    message(FATAL_ERROR "${INPUT}:${line_number}: ${name} has ${empty} of its 14 values empty")
  endif()
endforeach()

file(WRITE "${OUTPUT}.tmp"
"// Generated at build time from data/rolled_i_beams_gost_r_57837.csv by cmake/generate_standart_profil_rows.cmake.
// Do not edit: change the data file.
#include \"foundations/standart_profil_rows.h\"

namespace dorvant {

std::span<const TStoredProfil> StandartProfilRows()
{
    static constexpr TStoredProfil rows[] = {
${body}    };
    return rows;
}

}  // namespace dorvant
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
