# The data dictionaries of the Pastel Partner company files, kept in src/accounting/DDF/VerN and
# copied into the program folder under DDF/VerN, where the accounting recordset looks for them.
#   qb_data_dictionaries   the target that lays the copies into the program folder

if(TARGET qb_data_dictionaries)
  return()
endif()

set(_qb_ddf_source ${CMAKE_SOURCE_DIR}/src/accounting/DDF)
file(GLOB_RECURSE _qb_ddf_files CONFIGURE_DEPENDS RELATIVE ${_qb_ddf_source} ${_qb_ddf_source}/*.DDF)
set(_qb_ddf_outputs)
foreach(_file ${_qb_ddf_files})
  set(_out ${QB_PROGRAM_FOLDER}/DDF/${_file})
  add_custom_command(OUTPUT ${_out}
    COMMAND ${CMAKE_COMMAND} -E copy ${_qb_ddf_source}/${_file} ${_out}
    DEPENDS ${_qb_ddf_source}/${_file}
    VERBATIM)
  list(APPEND _qb_ddf_outputs ${_out})
endforeach()
add_custom_target(qb_data_dictionaries ALL DEPENDS ${_qb_ddf_outputs})
