# The metric files of the fourteen standard PDF fonts, from the Debian package fonts-urw-base35
# (scripts/setup installs it), copied into the program folder under the standard fonts' names.
#   QB_URW_METRICS_FOLDER  where the package keeps its .afm files
#   qb_font_metrics        the target that lays the copies into the program folder

if(TARGET qb_font_metrics)
  return()
endif()

find_path(QB_URW_METRICS_FOLDER NimbusSans-Regular.afm
  PATHS /usr/share/fonts/type1/urw-base35 NO_DEFAULT_PATH)
if(NOT QB_URW_METRICS_FOLDER)
  message(FATAL_ERROR "The font metric files of fonts-urw-base35 are missing: run scripts/setup")
endif()

# Standard name, then the package's file.
set(_qb_metrics
  Helvetica NimbusSans-Regular
  Helvetica-Bold NimbusSans-Bold
  Helvetica-Oblique NimbusSans-Italic
  Helvetica-BoldOblique NimbusSans-BoldItalic
  Times-Roman NimbusRoman-Regular
  Times-Bold NimbusRoman-Bold
  Times-Italic NimbusRoman-Italic
  Times-BoldItalic NimbusRoman-BoldItalic
  Courier NimbusMonoPS-Regular
  Courier-Bold NimbusMonoPS-Bold
  Courier-Oblique NimbusMonoPS-Italic
  Courier-BoldOblique NimbusMonoPS-BoldItalic
  Symbol StandardSymbolsPS
  ZapfDingbats D050000L)

set(_qb_metric_outputs)
list(LENGTH _qb_metrics _n)
math(EXPR _last "${_n} - 1")
foreach(_i RANGE 0 ${_last} 2)
  math(EXPR _j "${_i} + 1")
  list(GET _qb_metrics ${_i} _standard)
  list(GET _qb_metrics ${_j} _source)
  set(_out ${QB_PROGRAM_FOLDER}/${_standard}.afm)
  add_custom_command(OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -E copy ${QB_URW_METRICS_FOLDER}/${_source}.afm ${_out}
    DEPENDS ${QB_URW_METRICS_FOLDER}/${_source}.afm
    VERBATIM)
  list(APPEND _qb_metric_outputs ${_out})
endforeach()
add_custom_target(qb_font_metrics ALL DEPENDS ${_qb_metric_outputs})
