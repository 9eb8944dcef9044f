/* The C library's call stubs (.plt) and the start and end routines (.init,
   .fini) ahead of the program's code rather than after it: every call into
   the C library passes through the stubs, and the kernel maps a program's
   code in 64 kB around each page touched, so stubs at the far end of the
   code brought in a block of code nothing runs. Placed first they share the
   block the start-up's functions begin with. The rest of the layout is
   lld's own. */
SECTIONS {
  .init : { KEEP(*(SORT_NONE(.init))) }
  .fini : { KEEP(*(SORT_NONE(.fini))) }
  .plt : { *(.plt) *(.iplt) }
} INSERT BEFORE .text;
