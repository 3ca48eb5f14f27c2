# The message catalogues, compiled with ids as keys and embedded in App as :/i18n/pelmora_<language>.qm.
# The .ts files are generated from catalogue.json by generate_catalogues.py and committed.
find_package(Qt6 REQUIRED COMPONENTS LinguistTools)
qt_add_translations(App
  TS_FILES
    ${CMAKE_CURRENT_LIST_DIR}/translations/pelmora_en.ts
    ${CMAKE_CURRENT_LIST_DIR}/translations/pelmora_el.ts
    ${CMAKE_CURRENT_LIST_DIR}/translations/pelmora_es.ts
  LRELEASE_OPTIONS -idbased
  RESOURCE_PREFIX /i18n)
