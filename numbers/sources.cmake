# Sources of the numbers/ folder: reading numbers from text and writing
# number texts, pure logic in appcore.
target_sources(appcore PRIVATE
  numbers/zahltext.h
  numbers/zahltext.cpp
  numbers/zahllesen.h
  numbers/zahllesen.cpp
)
