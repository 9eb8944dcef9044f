# Tidies what scdoc writes so that mandoc -Tlint finds nothing to say: the
# page title in capitals, no paragraph break where a section or another
# break follows anyway, and text lines of at most 80 bytes (broken at a
# blank outside unfilled blocks, where a line break is only a space); a
# break that ends an indented block stands after it.
function flush_break(next_line) {
  if (!pending) return
  pending = 0
  if (prev ~ /^\.(SH|SS|TH|P|PP|RS|sp)( |$)/) return
  if (next_line ~ /^\.(SH|SS|P|PP|sp)( |$)/ || next_line == "") return
  print ".P"; prev = ".P"
}
function emit(line,    cut) {
  while (!nofill && line !~ /^[.']/ && length(line) > 80) {
    for (cut = 80; cut > 1; cut--)
      if (substr(line, cut, 1) == " " && substr(line, cut + 1, 1) !~ /[.' ]/ && substr(line, cut - 1, 1) != "\\") break
    if (cut <= 1) break
    print substr(line, 1, cut - 1)
    line = substr(line, cut + 1)
  }
  print line; prev = line
}
/^\.TH / { $2 = toupper($2) }
/^\.P$/ { flush_break($0); pending = 1; next }
# A break before the end of an indented block moves after it.
pending && /^\.RE( |$)/ { print; prev = $0; next }
{
  flush_break($0)
  if ($0 ~ /^\.nf/) nofill = 1
  if ($0 ~ /^\.fi/) nofill = 0
  emit($0)
}
END { flush_break("") }
