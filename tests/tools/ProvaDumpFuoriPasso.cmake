# The dump tool with --save on a copy of the sample slab whose reinforcement file a stray value
# put out of step: the load names the file and its line, the save asks before replacing it and,
# with no answer, ends with status 3 and the file as it was.
#   -DDUMP=<tool> -DCAMPIONE=<sample folder> -DQV0=<damaged reinforcement file> -DRIGA=<its line>
#   -DLAVORO=<work folder>
file(REMOVE_RECURSE ${LAVORO})
file(MAKE_DIRECTORY ${LAVORO})
file(COPY ${CAMPIONE}/SOL1.QVR ${CAMPIONE}/ARCHIMPA.AI0 DESTINATION ${LAVORO})
file(COPY_FILE ${QV0} ${LAVORO}/SOL1.QV0)
file(SHA256 ${QV0} prima)
# The slab file as old as the reinforcement's time stamp: no question at the load, none answered.
execute_process(COMMAND touch -d "2000-01-01 00:00:00" ${LAVORO}/SOL1.QVR RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "touch: ${rc}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_CONFIG_HOME=${LAVORO}/config
                        ${DUMP} --save --senza-nodi --senza-elementi ${LAVORO}/SOL1.QVR
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 3)
  message(FATAL_ERROR "uscita ${rc}, attesa 3\nstdout:\n${out}\nstderr:\n${err}")
endif()
if(NOT err MATCHES "\\[Attenzione!\\] File non leggibile:\n[^\n]*/SOL1\\.QV0\nValori in eccesso sulla riga \\(riga ${RIGA}\\)\\.\n")
  message(FATAL_ERROR "manca il rifiuto del file:\n${err}")
endif()
if(NOT err MATCHES "non [^\n]+ stato letto all'apertura della soletta\\.\nVuoi sostituirlo\\?\n\\(domanda senza risposta prevista: No\\)")
  message(FATAL_ERROR "manca la domanda del salvataggio:\n${err}")
endif()
if(NOT out MATCHES "UltimaZona = -1\n" OR NOT out MATCHES "NumVertContorno = 6\n")
  message(FATAL_ERROR "il file fuori passo e' stato letto:\n${out}")
endif()
file(SHA256 ${LAVORO}/SOL1.QV0 dopo)
if(NOT dopo STREQUAL prima)
  message(FATAL_ERROR "il file delle armature e' stato sostituito")
endif()
if(EXISTS ${LAVORO}/set0001.SET)
  message(FATAL_ERROR "set0001.SET scritto")
endif()
