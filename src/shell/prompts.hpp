// prompts -- every question the program asks: integers, reals, texts, yes/no.
//   A prompt prints its question on iocom.iunout, reads one answer line from
//   iocom.iunin (the keyboard, or the command file while one is active), takes
//   the caller's default on an answer that is empty or begins with a blank,
//   checks bounds where it has them, echoes the accepted value and returns it.
//   An unreadable or out-of-range answer gives an error block and the whole
//   question again.  ierr is always 0 on return.
//   The default is read anew from the caller's variable at every attempt, so a
//   caller may pass one variable as both value and default.
//   The end of a command file ends it (as answer 5002) and the question is
//   asked again from the keyboard; the end of the keyboard input ends the run
//   (exit status 2).
#pragma once

#include <string>
#include <string_view>

namespace qor {

// --- prompts_number.cpp -----------------------------------------------------
// Reads one answer line from iocom.iunin.  Returns false when the command
// file ran out and was ended (the caller asks its question again); at the end
// of the keyboard input the run stops with status 2.
bool read_answer_line(std::string& line);

// Integer and real prompts, current generation.
void ininteg1(int& iv, std::string_view prompt, int& ierr);
void inintegdef(int& iv, std::string_view prompt, const int& ivdef, int& ierr);
void inintegvindef(int& iv, std::string_view prompt, const int& ivdef, int ivmin, int ivmax, int& ierr);
void inintegvin1(int& iv, std::string_view prompt, int ivmin, int ivmax, int& ierr);
void inrealdef(float& rv, std::string_view prompt, const float& rvdef, int& ierr);
void inrealvindef(float& rv, std::string_view prompt, const float& rvdef, float rvmin, float rvmax, int& ierr);
// Older frame: no output-level test, no echo.
void inintegdefnp(int& iv, std::string_view prompt, const int& ivdef, int& ierr);
// Oldest generation: units given by the caller, colon frame.
void ininteg(int& iv, std::string_view prompt, int iuin, int iuout, int& ierr);
void inreal(float& rv, std::string_view prompt, int iuin, int iuout, int& ierr);

// --- prompts_text.cpp -------------------------------------------------------
// Text prompts.  width > 0: the caller's text has that many characters (the
// answer is cut to it and blank-padded, and the echo shows all of them);
// width 0: a name, kept whole as typed and never cut.
void inchardef(std::string& cv, std::string_view prompt, std::string_view cvdef, int& ierr, int width = 0);
void inchar1(std::string& cv, std::string_view prompt, int& ierr, int width = 0);
void inchar(std::string& cv, std::string_view prompt, int iuin, int iuout, int& ierr, int width = 0);

// Yes/no prompts.
void inlogicdef(bool& lv, std::string_view prompt, const bool& lvdef, int& ierr);
// On the caller's units, no output-level test; at the end of the input on
// iuin the default is taken.
void inlogicdef2(bool& lv, std::string_view prompt, const bool& lvdef, int iuin, int iuout, int& ierr);

}  // namespace qor
