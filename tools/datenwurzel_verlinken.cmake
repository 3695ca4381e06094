# A data root of links to the real one, for a test that takes a file away or changes one: the file is
# removed or written in the copy, the source tree stays as it is.
function(verlinke_datenwurzel daten wurzel)
  file(REMOVE_RECURSE ${wurzel})
  get_filename_component(ordner ${wurzel} DIRECTORY)
  file(MAKE_DIRECTORY ${ordner})
  execute_process(COMMAND cp -rs ${daten} ${wurzel} RESULT_VARIABLE kopiert)
  if(NOT kopiert EQUAL 0)
    message(FATAL_ERROR "the data root could not be linked into ${wurzel}")
  endif()
  # What the runner writes goes into folders of its own, never through a link into the source tree.
  file(REMOVE_RECURSE ${wurzel}/global/benutzer ${wurzel}/benutzer)
endfunction()
