// Empty bodies of functions that are called before they are built. This file only shrinks.

// shell
// end of shell

// world
// end of world

// combat
// end of combat

// magic
// end of magic

// items
// end of items

// screen
// end of screen
