# Fails, naming the file and the include, when a file under src/ or tests/ includes a layer
# above its own, or when a file outside src/ui (tests/ui) includes Qt. Fails too, naming the
# file and the line, when src/design shows a message or reaches the window's state (the
# platform, `Edit`, `Vista`), when a file outside the design layer (src/design and its
# tests) names the frame the bar lay-outs are made in: those hand out plan coordinates, and
# when src/drawing reaches the window's plan picture `Ctrl_Vid`: a drawer draws on the picture
# of the sink it is handed; or the window's legend panel `Picture2`, outline editor `FrmPolig`
# or the window itself `Finestra`: a drawer works on the panels it is handed and leaves the
# window to its caller.
#   -DRADICE=<source tree>
# The layers, lowest first; a file may include its own layer and those below it.
set(STRATI base model design drawing "report dxf" app ui)

set(livello 0)
foreach(voce ${STRATI})
  string(REPLACE " " ";" nomi "${voce}")
  foreach(nome ${nomi})
    set(LIVELLO_${nome} ${livello})
  endforeach()
  math(EXPR livello "${livello} + 1")
endforeach()
# Folders outside the list (the tests' helpers and tools) are neither checked nor layers.

# Whole names only: `AvvisoStrato(` is no message box, `StatoVista` no window.
set(prima "(^|[^A-Za-z0-9_])")
set(dopo "([^A-Za-z0-9_]|$)")
set(MESSAGGIO "${prima}(Avviso|MostraMessaggio)[ \t]*\\(")
set(PIATTAFORMA "${prima}Piatt${dopo}")
set(FINESTRA "${prima}(Edit|Vista)${dopo}")
set(POSA "${prima}(PuntoDiPosa|RuotaDirArmatura|RuotaDirArmaturaInv)${dopo}")
set(SCHERMO "${prima}Ctrl_Vid${dopo}")
set(PANNELLI "${prima}(Picture2|FrmPolig|Finestra)${dopo}")

# Appends to `errori` "<nome>: <motivo>: <line>" for each line of `file` that holds `regex`
# outside a comment (`filtro` picks the lines worth a look).
function(righe_di_codice file nome filtro regex motivo)
  file(STRINGS ${file} righe REGEX "${filtro}")
  set(trovate "")
  foreach(riga IN LISTS righe)
    string(REGEX REPLACE "/\\*[^*]*\\*/" "" codice "${riga}")
    string(REGEX REPLACE "//.*$" "" codice "${codice}")
    if(codice MATCHES "${regex}")
      string(STRIP "${riga}" riga)
      string(APPEND trovate "${nome}: ${motivo}: ${riga}\n")
    endif()
  endforeach()
  set(errori "${errori}${trovate}" PARENT_SCOPE)
endfunction()

set(errori "")
foreach(albero src tests bench)
  file(GLOB_RECURSE FILES RELATIVE ${RADICE}/${albero} ${RADICE}/${albero}/*.h ${RADICE}/${albero}/*.cpp)
  foreach(F ${FILES})
    string(REGEX MATCH "^[^/]+" cartella "${F}")
    # The sample trees of this check are data, not code.
    if(albero STREQUAL "tests" AND cartella STREQUAL "data")
      continue()
    endif()

    if(NOT (cartella STREQUAL "design" AND NOT albero STREQUAL "bench"))
      righe_di_codice(${RADICE}/${albero}/${F} ${albero}/${F} "PuntoDiPosa|RuotaDirArmatura" "${POSA}"
                      "sistema di posa fuori dalla progettazione")
    endif()
    if(albero STREQUAL "src" AND cartella STREQUAL "design")
      righe_di_codice(${RADICE}/${albero}/${F} ${albero}/${F} "Avviso|MostraMessaggio|Piatt"
                      "${MESSAGGIO}|${PIATTAFORMA}" "messaggio o piattaforma nella progettazione")
      righe_di_codice(${RADICE}/${albero}/${F} ${albero}/${F} "Edit|Vista" "${FINESTRA}"
                      "stato della finestra nella progettazione")
    endif()
    if(albero STREQUAL "src" AND cartella STREQUAL "drawing")
      righe_di_codice(${RADICE}/${albero}/${F} ${albero}/${F} "Ctrl_Vid" "${SCHERMO}"
                      "schermo della finestra nel disegno")
      righe_di_codice(${RADICE}/${albero}/${F} ${albero}/${F} "Picture2|FrmPolig|Finestra" "${PANNELLI}"
                      "pannello della finestra nel disegno")
    endif()

    if(albero STREQUAL "bench" OR NOT DEFINED LIVELLO_${cartella})
      continue()
    endif()
    set(mio ${LIVELLO_${cartella}})
    file(STRINGS ${RADICE}/${albero}/${F} inclusi REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(riga ${inclusi})
      if(riga MATCHES "#[ \t]*include[ \t]*<Q" AND NOT cartella STREQUAL "ui")
        string(APPEND errori "${albero}/${F}: Qt fuori da ui: ${riga}\n")
      endif()
      if(riga MATCHES "#[ \t]*include[ \t]*\"([^/\"]+)/")
        set(strato ${CMAKE_MATCH_1})
        if(DEFINED LIVELLO_${strato} AND LIVELLO_${strato} GREATER mio)
          string(APPEND errori "${albero}/${F}: strato superiore: ${riga}\n")
        endif()
      endif()
    endforeach()
  endforeach()
endforeach()
if(errori)
  message(FATAL_ERROR "file contro l'ordine degli strati:\n${errori}")
endif()
message(STATUS "strati in ordine")
