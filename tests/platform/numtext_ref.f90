! numtext_ref -- the reference table for the number-text tests: what gfortran
! writes for the edit descriptors Iw, Iw.m, Fw.d, Ew.d, Gw.d, Lw, Zw, Aw, nX
! (REAL*4 and INTEGER*4 values), and what it reads list-directed and with
! Fw.d / Iw from given texts.
!
! Make the table again (gfortran 12, default options):
!   gfortran -o numtext_ref numtext_ref.f90 && ./numtext_ref > numtext_table.txt
!
! Rows (fields separated by blanks; texts between bars, a tab written \t):
!   W   desc  input   |output|                 source   # note
!   LI  |text|  status  value                  source   # list-directed INTEGER*4
!   LR  |text|  status  bits                   source   # list-directed REAL*4
!   FR  Fw.d  |field|  status  bits            source   # REAL*4 read with Fw.d
!   FI  Iw    |field|  status  value           source   # INTEGER*4 read with Iw
! input: the real's bit pattern in hex, an integer, T/F, |text|, or - for nX.
! status: value, unchanged (null item or slash: the variable is kept) or bad
! (iostat /= 0).  source: gfortran, or project where the program's rule
! departs from gfortran on purpose; the note then gives gfortran's own result.
program numtext_ref
  implicit none
  integer, parameter :: isent = -777777777
  integer, parameter :: rsent = int(z'12345678')
  character(len=1), parameter :: tab = char(9)

  write(*,'(A)') '# Reference table of Fortran number text, made by numtext_ref.f90'
  write(*,'(A)') '# with gfortran 12: see the head of that program for the columns.'

  ! ---- Fw.d ---------------------------------------------------------------
  call wr('F9.0', 1234567.0)
  call wr('F8.0', 12345678.0)
  call wr('F4.2', -0.25)
  call wr('F5.2', -0.25)
  call wr('F3.2', -0.25)
  call wr('F6.1', -0.04)
  call wr('F4.1', 9.96)
  call wr('F3.1', 9.96)
  call wr('F4.2', 0.995)
  call wr('F3.2', 0.995)
  call wr('F5.1', 99.95)
  call wr('F5.1', 99.96)
  call wr('F4.1', 99.96)
  ! ties in binary: to even
  call wr('F4.2', 0.125)
  call wr('F4.2', 0.375)
  call wr('F4.2', 0.625)
  call wr('F4.2', 0.875)
  call wr('F6.3', 1.0625)
  call wr('F3.0', 2.5)
  call wr('F3.0', 3.5)
  call wr('F3.0', 0.5)
  call wr('F3.0', -0.5)
  call wr('F3.0', 1.5)
  call wr('F4.1', 0.25)
  call wr('F4.1', -0.75)
  call wr('F8.0', 16777216.0)
  ! near ties: the binary value decides
  call wr('F4.1', 0.35)
  call wr('F4.1', 0.05)
  call wr('F4.1', 0.15)
  call wr('F4.1', 0.45)
  call wr('F6.2', 0.005)
  call wr('F6.2', 0.015)
  call wr('F6.2', 0.025)
  call wr('F12.3', 0.0005)
  call wr('F12.3', -0.0005)
  call wr('F12.3', 0.00050001)
  ! zeros, negative values rounding to zero, tight widths
  call wb('F4.0', int(z'00000000'))
  call wb('F2.0', int(z'00000000'))
  call wb('F1.0', int(z'00000000'))
  call wb('F4.1', int(z'00000000'))
  call wb('F3.1', int(z'00000000'))
  call wb('F2.1', int(z'00000000'))
  call wb('F1.1', int(z'00000000'))
  call wb('F4.0', int(z'80000000', 4))
  call wb('F3.0', int(z'80000000', 4))
  call wb('F2.0', int(z'80000000', 4))
  call wb('F4.1', int(z'80000000', 4))
  call wb('F3.1', int(z'80000000', 4))
  call wb('F2.1', int(z'80000000', 4))
  call wr('F4.1', -0.01)
  call wr('F3.1', -0.01)
  call wr('F5.2', -0.004)
  call wr('F4.2', -0.004)
  call wr('F3.2', -0.004)
  call wr('F6.2', -1.0e-30)
  call wr('F2.1', 0.5)
  call wr('F2.1', -0.5)
  call wr('F3.1', -0.5)
  call wr('F1.0', 0.4)
  call wr('F1.0', 0.6)
  call wr('F2.0', 0.6)
  call wr('F2.0', -0.4)
  call wr('F3.0', -0.4)
  call wr('F10.3', 123.4567)
  call wr('F8.3', -12.3456)
  call wr('F7.3', -12.3456)
  call wr('F6.3', -12.3456)
  ! large and small magnitudes: every digit of the binary value
  call wr('F20.15', 0.1)
  call wr('F15.10', 1.0/3.0)
  call wr('F10.0', 2.5e9)
  call wr('F12.0', 1.0e10)
  call wr('F11.0', -1.0e10)
  call wr('F12.3', 1.0e-10)
  call wr('F12.3', -1.0e-10)
  call wr('F50.1', 3.0e38)
  call wb('F45.1', int(z'7F7FFFFF'))
  call wb('F40.0', int(z'7F7FFFFF'))
  call wb('F39.0', int(z'7F7FFFFF'))
  call wb('F50.45', int(z'000116C2'))
  call wb('F60.50', int(z'00000001'))
  call wb('F50.40', int(z'00800000'))
  ! Infinity and NaN
  call wb('F8.2', int(z'7F800000'))
  call wb('F9.2', int(z'7F800000'))
  call wb('F7.2', int(z'7F800000'))
  call wb('F3.0', int(z'7F800000'))
  call wb('F2.0', int(z'7F800000'))
  call wb('F10.2', int(z'FF800000', 4))
  call wb('F9.2', int(z'FF800000', 4))
  call wb('F8.2', int(z'FF800000', 4))
  call wb('F4.0', int(z'FF800000', 4))
  call wb('F3.0', int(z'FF800000', 4))
  call wb('F8.2', int(z'7FC00000'))
  call wb('F3.0', int(z'7FC00000'))
  call wb('F2.0', int(z'7FC00000'))
  call wb('F8.2', int(z'FFC00000', 4))

  ! ---- Ew.d ---------------------------------------------------------------
  call wr('E9.2', 2.0e-6)
  call wr('E8.2', 2.0e-6)
  call wr('E7.2', 2.0e-6)
  call wr('E10.2', 0.125)
  call wr('E10.2', 0.375)
  call wr('E10.1', 2.5)
  call wr('E10.1', 3.5)
  call wr('E10.3', 9.9995)
  call wr('E10.3', 0.99951171875)
  call wr('E8.1', 0.95)
  call wr('E8.1', 0.96)
  call wr('E10.3', 1.0e10)
  call wr('E10.3', 9.9999e9)
  call wr('E10.3', 1.0e-10)
  call wr('E12.5', 123456.7)
  call wr('E15.8', 1.0/3.0)
  call wr('E15.8', -1.0/3.0)
  call wr('E14.8', -1.0/3.0)
  call wr('E13.8', -1.0/3.0)
  call wr('E8.3', 1.0)
  call wr('E9.3', -1.0)
  call wr('E8.3', -1.0)
  call wb('E12.4', int(z'000116C2'))
  call wb('E12.4', int(z'00000001'))
  call wb('E12.4', int(z'00800000'))
  call wr('E12.4', 3.0e38)
  call wb('E12.4', int(z'7F7FFFFF'))
  call wb('E7.1', int(z'7F7FFFFF'))
  call wb('E12.4', int(z'80000001', 4))
  call wb('E10.3', int(z'00000000'))
  call wb('E8.3', int(z'00000000'))
  call wb('E7.3', int(z'00000000'))
  call wb('E10.3', int(z'80000000', 4))
  call wb('E9.3', int(z'80000000', 4))
  call wb('E8.3', int(z'80000000', 4))
  call wb('E12.4', int(z'7F800000'))
  call wb('E12.4', int(z'FF800000', 4))
  call wb('E7.1', int(z'7F800000'))
  call wb('E12.4', int(z'7FC00000'))
  call wb('E3.1', int(z'7FC00000'))
  call wrp('E10.0', 2.5, '**********', 'gfortran stops: Ew.0 is refused')

  ! ---- Gw.d ---------------------------------------------------------------
  call wb('G12.6', int(z'00000000'))
  call wb('G12.6', int(z'80000000', 4))
  call wr('G12.6', -0.25)
  call wr('G12.6', 100000.0)
  call wr('G12.6', 999999.5)
  call wr('G12.6', 999998.5)
  call wr('G12.6', 999999.4)
  call wr('G12.6', 99999.5)
  call wr('G12.6', 1.0e6)
  call wr('G12.6', 0.1)
  call wb('G12.6', int(z'3DCCCCCC'))
  call wr('G12.6', 0.09999995)
  call wr('G12.6', 0.0999999)
  call wr('G12.6', 1234.5678)
  call wr('G12.6', -1234.5678)
  call wr('G12.6', 1.0e-10)
  call wr('G12.6', 1.0e10)
  call wr('G12.6', 3.0e38)
  call wb('G12.6', int(z'000116C2'))
  call wb('G12.6', int(z'7F800000'))
  call wb('G12.6', int(z'FF800000', 4))
  call wb('G12.6', int(z'7FC00000'))
  call wr('G10.3', 998.5)
  call wr('G10.3', 999.5)
  call wr('G10.3', 0.09995)
  call wr('G10.3', 0.0999499)
  call wr('G10.3', 0.0999501)
  call wr('G10.3', 0.1)
  call wr('G10.3', 0.09)
  call wr('G10.3', 1.0)
  call wr('G10.3', 10.0)
  call wr('G10.3', 100.0)
  call wr('G10.3', 1000.0)
  call wr('G10.3', -0.25)
  call wb('G10.3', int(z'00000000'))
  call wb('G10.3', int(z'80000000', 4))
  call wb('G7.3', int(z'00000000'))
  call wb('G6.3', int(z'00000000'))
  call wb('G5.3', int(z'00000000'))
  call wr('G9.3', -0.25)
  call wr('G8.3', -0.25)
  call wr('G8.3', 0.25)
  call wr('G7.3', -0.25)
  call wr('G10.1', 0.25)
  call wr('G10.1', 9.5)
  call wr('G10.1', 8.5)
  call wr('G10.1', 0.95)
  call wr('G10.1', 0.05)
  call wb('G10.1', int(z'00000000'))
  call wr('G6.1', 1.0)
  call wr('G5.1', 1.0)
  call wr('G4.1', 1.0)
  call wr('G9.2', 1.0e10)
  call wr('G8.2', 1.0e10)
  call wr('G8.2', -1.0e10)
  call wr('G9.2', -1.0e10)
  call wr('G8.2', 1.0e-10)
  call wr('G15.10', 0.1)
  call wr('G15.9', 123456789.0)
  call wr('G15.9', 1234567890.0)
  ! gfortran chooses the form in single precision against the bounds
  ! 10**(k-1)*(1-0.5/10**d), not on the rounded value
  call wb('G10.1', int(z'3DC28F5C'))
  call wb('G13.7', int(z'3DCCCCCC'))
  call wb('G10.3', int(z'3F7FDF3B'))
  call wb('G10.4', int(z'3F7FFCB9'))
  call wb('G10.2', int(z'411F3333'))
  call wb('G10.3', int(z'411FEB85'))
  call wb('G21.11', int(z'51BA43B7'))
  call wb('G22.12', int(z'5368D4A5'))
  call wb('G7.1', int(z'7F800000'))
  call wb('G2.1', int(z'7FC00000'))
  call wrp('G10.0', 2.5, '**********', 'gfortran stops: Gw.0 is refused')

  ! ---- Iw, Iw.m -----------------------------------------------------------
  call wi('I3', 1000)
  call wi('I4', 1000)
  call wi('I5', -1234)
  call wi('I5', -12345)
  call wi('I1', -1)
  call wi('I2', -1)
  call wi('I1', 0)
  call wi('I5', 0)
  call wi('I11', -2147483647 - 1)
  call wi('I10', -2147483647 - 1)
  call wi('I10', 2147483647)
  call wi('I5.0', 0)
  call wi('I5.0', 7)
  call wi('I1.1', 0)
  call wi('I5.3', 7)
  call wi('I5.3', -7)
  call wi('I4.3', -7)
  call wi('I3.3', -7)
  call wi('I3.3', 7)
  call wi('I6.4', 12345)

  ! ---- Zw, Lw, Aw, nX -----------------------------------------------------
  call wi('Z4', 4184)
  call wi('Z8', -1)
  call wi('Z4', -1)
  call wi('Z10', -2)
  call wi('Z4', 0)
  call wi('Z1', 0)
  call wi('Z4', 255)
  call wi('Z2', 255)
  call wi('Z1', 16)
  call wi('Z8', 2147483647)
  call wl('L3', .true.)
  call wl('L1', .false.)
  call wl('L5', .false.)
  call wa('A5', 'ab')
  call wa('A2', 'abcd')
  call wa('A4', 'abcd')
  call wa('A1', 'xyz')
  call wa('A6', 'a b')
  call wx(3)
  call wx(1)

  ! ---- list-directed INTEGER*4 --------------------------------------------
  call li('5 7')
  call li('5,7')
  call li('5/')
  call li('5 ,7')
  call li('  5')
  call li(tab // '7')
  call li('5' // tab // '7')
  call li('-5')
  call li('+5')
  call li('-0')
  call li('007')
  call li('00000000000000000000000005')
  call li('2147483647')
  call li('-2147483648')
  call li('2147483648')
  call li('-2147483649')
  call li('99999999999999999999')
  call li('12abc')
  call li('3.7')
  call li('1e3')
  call li('-')
  call li('''5''')
  call li(',')
  call li(' ,5')
  call li('/')
  call li('  / 5')
  call li('')
  call li(' ')
  call li(tab)
  call lip('3*1', 'repeat counts are not read')
  call lip('3*', 'repeat counts are not read')
  call lip('5;', 'a semicolon is no separator')

  ! ---- list-directed REAL*4 -----------------------------------------------
  call lr('5 7')
  call lr('3.7')
  call lr('0.1')
  call lr('-0')
  call lr('1,5')
  call lr('1.5/')
  call lr('1+3')
  call lr('1-3')
  call lr('1.5d2')
  call lr('1.5D+2')
  call lr('1.5E-2')
  call lr('1d-3')
  call lr('-.5e-1')
  call lr('.5')
  call lr('5.')
  call lr('1.e2')
  call lr('1 .e2')
  call lr('2147483648')
  call lr('16777217')
  call lr('16777219')
  call lr('1.000000059604644775390625')
  call lr('1.00000005960464477539062500000000000000000001')
  call lr('0000000000000000000000000.5e1')
  call lr('3.4028235e38')
  call lr('3.40282356e38')
  call lr('1e-40')
  call lr('0.1e-44')
  call lr('0.8e-45')
  call lr('0.7e-45')
  call lr('1e-50')
  call lr('-1e-50')
  call lr('1e-99999999999')
  call lr('0e99999')
  call lr('.')
  call lr('+')
  call lr('-')
  call lr('e5')
  call lr('1e')
  call lr('1e+')
  call lr('1e2.5')
  call lr('1..2')
  call lr('+-1')
  call lr('1e+-2')
  call lr('1.5abc')
  call lr('1.5E2x')
  call lr('0x1p3')
  call lr('''1.5''')
  call lr(',')
  call lr('/')
  call lr('')
  call lr(' ')
  call lr(tab)
  call lrp('nan', 'nan is not data')
  call lrp('NaN', 'nan is not data')
  call lrp('inf', 'infinity is not data')
  call lrp('Infinity', 'infinity is not data')
  call lrp('1e39', 'beyond the REAL*4 range')
  call lrp('-1e39', 'beyond the REAL*4 range')
  call lrp('3.40282357e38', 'beyond the REAL*4 range')
  call lrp('1+39', 'beyond the REAL*4 range')
  call lrp('1e99999999999', 'beyond the REAL*4 range')
  call lrp('3*1.0', 'repeat counts are not read')
  call lrp('3*', 'repeat counts are not read')
  call lrp('1.5q2', 'exponent letters are e, E, d, D')

  ! ---- Fw.d input ---------------------------------------------------------
  call fr('F3.1', '45 ')
  call fr('F4.1', '45.0')
  call fr('F3.1', '   ')
  call fr('F4.1', ' 4 5')
  call fr('F4.1', '-4 5')
  call fr('F4.1', '4   ')
  call fr('F3.1', '12 ')
  call fr('F3.0', '12 ')
  call fr('F3.0', '1 2')
  call fr('F3.0', '+12')
  call fr('F3.0', '- 1')
  call fr('F6.0', '1 2 .5')
  call fr('F5.0', '1.2 5')
  call fr('F5.3', '12345')
  call fr('F6.9', '-12345')
  call fr('F9.9', '123456789')
  call fr('F1.40', '1')
  call fr('F1.50', '5')
  call fr('F3.1', '1e2')
  call fr('F3.1', '1+2')
  call fr('F5.1', '1.5+2')
  call fr('F4.1', '45e1')
  call fr('F5.1', '4.5e1')
  call fr('F4.1', '1e39')
  call fr('F5.1', '1.5d0')
  call fr('F7.3', '1.5E+02')
  call fr('F7.3', '1.5E-02')
  call fr('F5.0', '1 e 2')
  call fr('F4.0', '1.e2')
  call fr('F2.3', '.5')
  call fr('F2.1', '1.')
  call fr('F5.0', '1e-50')
  call fr('F7.0', '0.1e-44')
  call fr('F7.0', '1e-9999')
  call fr('F7.0', '1e10000')
  call fr('F8.0', '1e-10000')
  call fr('F7.9', '1e-9995')
  call fr('F7.0', '0e99999')
  call fr('F3.1', ' -0')
  call fr('F3.1', '  -')
  call fr('F3.1', '  +')
  call fr('F3.1', '  .')
  call fr('F2.1', '-.')
  call fr('F3.0', ' - ')
  call fr('F3.0', '12-')
  call fr('F3.1', 'abc')
  call fr('F6.1', ' 1.2.3')
  call fr('F3.1', '1,5')
  call fr('F3.1', '3*1')
  call fr('F3.1', '1/2')
  call fr('F2.0', '1E')
  call fr('F3.0', '1e+')
  call fr('F4.0', '1ee2')
  call fr('F4.0', '0x10')
  call fr('F2.1', '+e')
  call fr('F3.0', '1' // tab // '2')
  call frp('F3.1', 'nan', 'nan is not data')
  call frp('F3.1', 'inf', 'infinity is not data')
  call frp('F4.0', '1e39', 'beyond the REAL*4 range')
  call frp('F5.0', '-1e39', 'beyond the REAL*4 range')
  call frp('F4.0', '1+39', 'beyond the REAL*4 range')
  call frp('F6.0', '1e9999', 'beyond the REAL*4 range')
  call frp('F3.1', '-e5', 'an exponent without a number')
  call frp('F3.1', '.e5', 'an exponent without a number')
  call frp('F2.1', 'd5', 'an exponent without a number')
  call frp('F3.1', 'e+5', 'an exponent without a number')
  call frp('F5.1', '1.5q2', 'exponent letters are e, E, d, D')

  ! ---- Iw input -----------------------------------------------------------
  call fi('I3', '45 ')
  call fi('I3', '   ')
  call fi('I4', ' 4 5')
  call fi('I4', '-4 5')
  call fi('I3', '- 1')
  call fi('I3', '+12')
  call fi('I3', ' -0')
  call fi('I10', '2147483647')
  call fi('I11', '-2147483648')
  call fi('I10', '2147483648')
  call fi('I11', '99999999999')
  call fi('I3', '  -')
  call fi('I4', '45.0')
  call fi('I3', '1e2')
  call fi('I3', 'abc')
  call fi('I3', '12-')
  call fi('I3', '1' // tab // '2')

contains

  ! Text with a tab written \t and a backslash \\, between bars.
  function bar(s) result(t)
    character(len=*), intent(in) :: s
    character(len=:), allocatable :: t
    integer :: i
    t = '|'
    do i = 1, len(s)
      if (s(i:i) == tab) then
        t = t // '\t'
      else if (s(i:i) == '\') then
        t = t // '\\'
      else
        t = t // s(i:i)
      end if
    end do
    t = t // '|'
  end function

  function hex(x) result(t)
    real, intent(in) :: x
    character(len=8) :: t
    write(t, '(Z8.8)') transfer(x, 0)
  end function

  function num(i) result(t)
    integer, intent(in) :: i
    character(len=:), allocatable :: t
    character(len=16) :: b
    write(b, '(I0)') i
    t = trim(b)
  end function

  function note(x) result(t)
    real, intent(in) :: x
    character(len=:), allocatable :: t
    character(len=24) :: b
    write(b, '(ES16.8E2)') x
    t = trim(adjustl(b))
  end function

  ! Writes x with the edit descriptor desc; returns the field between bars.
  subroutine put(desc, x, out, ios)
    character(len=*), intent(in) :: desc
    real, intent(in) :: x
    character(len=*), intent(out) :: out
    integer, intent(out) :: ios
    character(len=200) :: buf
    buf = ' '
    write(buf, '(A,' // desc // ',A)', iostat=ios) '|', x, '|'
    out = buf(1:len_trim(buf))
  end subroutine

  subroutine wr(desc, x)
    character(len=*), intent(in) :: desc
    real, intent(in) :: x
    character(len=200) :: out
    integer :: ios
    call put(desc, x, out, ios)
    if (ios /= 0) stop 'a write row gfortran refuses: make it a project row'
    write(*, '(A)') 'W ' // desc // ' ' // hex(x) // ' ' // trim(out) // ' gfortran # ' // note(x)
  end subroutine

  subroutine wb(desc, bits)
    character(len=*), intent(in) :: desc
    integer, intent(in) :: bits
    call wr(desc, transfer(bits, 1.0))
  end subroutine

  ! A write row decided by the project: expected is the program's field.
  subroutine wrp(desc, x, expected, why)
    character(len=*), intent(in) :: desc, expected, why
    real, intent(in) :: x
    character(len=200) :: out
    integer :: ios
    call put(desc, x, out, ios)
    write(*, '(A)') 'W ' // desc // ' ' // hex(x) // ' |' // expected // '| project # ' // &
      why // '; gfortran: iostat=' // num(ios)
  end subroutine

  subroutine wi(desc, i)
    character(len=*), intent(in) :: desc
    integer, intent(in) :: i
    character(len=200) :: buf
    write(buf, '(A,' // desc // ',A)') '|', i, '|'
    write(*, '(A)') 'W ' // desc // ' ' // num(i) // ' ' // trim(buf) // ' gfortran'
  end subroutine

  subroutine wl(desc, l)
    character(len=*), intent(in) :: desc
    logical, intent(in) :: l
    character(len=200) :: buf
    write(buf, '(A,' // desc // ',A)') '|', l, '|'
    write(*, '(A)') 'W ' // desc // ' ' // merge('T', 'F', l) // ' ' // trim(buf) // ' gfortran'
  end subroutine

  subroutine wa(desc, s)
    character(len=*), intent(in) :: desc, s
    character(len=200) :: buf
    write(buf, '(A,' // desc // ',A)') '|', s, '|'
    write(*, '(A)') 'W ' // desc // ' ' // bar(s) // ' ' // trim(buf) // ' gfortran'
  end subroutine

  subroutine wx(n)
    integer, intent(in) :: n
    character(len=200) :: buf
    write(buf, '(A,' // num(n) // 'X,A)') '|', '|'
    write(*, '(A)') 'W ' // num(n) // 'X - ' // trim(buf) // ' gfortran'
  end subroutine

  ! List-directed read of an INTEGER*4: status and value.
  subroutine readi(text, status, v, ios)
    character(len=*), intent(in) :: text
    character(len=:), allocatable, intent(out) :: status
    integer, intent(out) :: v, ios
    v = isent
    read(text, *, iostat=ios) v
    if (ios /= 0) then
      status = 'bad -'
    else if (v == isent) then
      status = 'unchanged -'
    else
      status = 'value ' // num(v)
    end if
  end subroutine

  subroutine li(text)
    character(len=*), intent(in) :: text
    character(len=:), allocatable :: status
    integer :: v, ios
    call readi(text, status, v, ios)
    write(*, '(A)') 'LI ' // bar(text) // ' ' // status // ' gfortran'
  end subroutine

  ! A text the program refuses although gfortran reads it.
  subroutine lip(text, why)
    character(len=*), intent(in) :: text, why
    character(len=:), allocatable :: status
    integer :: v, ios
    call readi(text, status, v, ios)
    write(*, '(A)') 'LI ' // bar(text) // ' bad - project # ' // why // '; gfortran: ' // status
  end subroutine

  ! List-directed read of a REAL*4: status and bit pattern.
  subroutine readr(text, status, ios)
    character(len=*), intent(in) :: text
    character(len=:), allocatable, intent(out) :: status
    integer, intent(out) :: ios
    real :: v
    v = transfer(rsent, 1.0)
    read(text, *, iostat=ios) v
    if (ios /= 0) then
      status = 'bad -'
    else if (transfer(v, 0) == rsent) then
      status = 'unchanged -'
    else
      status = 'value ' // hex(v) // ' ' // note(v)
    end if
  end subroutine

  subroutine lr(text)
    character(len=*), intent(in) :: text
    character(len=:), allocatable :: status
    integer :: ios
    call readr(text, status, ios)
    if (status(1:1) == 'v') then
      write(*, '(A)') 'LR ' // bar(text) // ' ' // status(1:14) // ' gfortran # ' // status(16:)
    else
      write(*, '(A)') 'LR ' // bar(text) // ' ' // status // ' gfortran'
    end if
  end subroutine

  subroutine lrp(text, why)
    character(len=*), intent(in) :: text, why
    character(len=:), allocatable :: status
    integer :: ios
    call readr(text, status, ios)
    write(*, '(A)') 'LR ' // bar(text) // ' bad - project # ' // why // '; gfortran: ' // status
  end subroutine

  ! REAL*4 read from a field with Fw.d (the text is the whole field).
  subroutine readf(desc, text, status)
    character(len=*), intent(in) :: desc, text
    character(len=:), allocatable, intent(out) :: status
    real :: v
    integer :: ios
    v = transfer(rsent, 1.0)
    read(text, '(' // desc // ')', iostat=ios) v
    if (ios /= 0) then
      status = 'bad -'
    else
      status = 'value ' // hex(v) // ' ' // note(v)
    end if
  end subroutine

  subroutine fr(desc, text)
    character(len=*), intent(in) :: desc, text
    character(len=:), allocatable :: status
    call readf(desc, text, status)
    if (status(1:1) == 'v') then
      write(*, '(A)') 'FR ' // desc // ' ' // bar(text) // ' ' // status(1:14) // ' gfortran # ' // &
        status(16:)
    else
      write(*, '(A)') 'FR ' // desc // ' ' // bar(text) // ' ' // status // ' gfortran'
    end if
  end subroutine

  subroutine frp(desc, text, why)
    character(len=*), intent(in) :: desc, text, why
    character(len=:), allocatable :: status
    call readf(desc, text, status)
    write(*, '(A)') 'FR ' // desc // ' ' // bar(text) // ' bad - project # ' // why // '; gfortran: ' // status
  end subroutine

  ! INTEGER*4 read from a field with Iw.
  subroutine fi(desc, text)
    character(len=*), intent(in) :: desc, text
    integer :: v, ios
    v = isent
    read(text, '(' // desc // ')', iostat=ios) v
    if (ios /= 0) then
      write(*, '(A)') 'FI ' // desc // ' ' // bar(text) // ' bad - gfortran'
    else
      write(*, '(A)') 'FI ' // desc // ' ' // bar(text) // ' value ' // num(v) // ' gfortran'
    end if
  end subroutine

end program numtext_ref
