# Sets the mode of every member of an ar archive (a Debian package) to 100644 in place.
# usage: perl ar_modes.pl FILE
use strict;
open(my $file, '+<:raw', $ARGV[0]) or die "ar_modes.pl: $ARGV[0]: $!\n";
my $magic;
read($file, $magic, 8) == 8 && $magic eq "!<arch>\n" or die "ar_modes.pl: $ARGV[0] is no ar archive\n";
my $at = 8;
# Each member: a 60-byte header (the mode in octal at 40, the size at 48), its data, and a
# byte of padding after data of odd size.
while (read($file, my $header, 60) == 60) {
  my $size = substr($header, 48, 10) + 0;
  seek($file, $at + 40, 0);
  print $file sprintf('%-8s', '100644');
  $at += 60 + $size + ($size % 2);
  seek($file, $at, 0);
}
close($file) or die "ar_modes.pl: $ARGV[0]: $!\n";
