# The readers of the demo-disc tools: the checker's file examinations and the format tool's
# sprite description.
tz_fuzz(exame_disco exame_disco_fuzz.cpp tz_disco_verificacao)
tz_fuzz(descricao_sprite descricao_sprite_fuzz.cpp tz_formatos_nucleo)
